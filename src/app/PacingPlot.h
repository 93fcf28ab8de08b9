// The pacing plot: six panels against days (level, orbs, creatures held, encyclopedia %, spirits,
// chapters), one line per habit, drawn with cairo into a PNG.
#pragma once
#include <string>
#include <vector>

#include "app/PacingSimulator.h"

namespace hm {

// False (and `error` says why) when the file cannot be written.
bool writePacingPlot(const std::vector<PacingRun>& runs, const std::string& file, std::string& error);

}  // namespace hm

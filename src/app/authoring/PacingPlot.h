// The pacing plot: panels against days, a point a visit (level, harvests, syntheses and 4-5 star harvests
// of the visit, orbs earned, creatures held, encyclopedia %, spirits), one colour per habit with a band over
// its seeds when several were played, and harvests an hour played by tree level; drawn with cairo into a PNG.
#pragma once
#include <string>
#include <vector>

#include "app/authoring/PacingSimulator.h"

namespace hm {

// False (and `error` says why) when the file cannot be written.
bool writePacingPlot(const std::vector<PacingRun>& runs, const std::string& file, std::string& error);

}  // namespace hm

// Simulated runs for the pacing tests, played once and kept in a file beside the test program, keyed by
// what made them: the test program itself, the content's tables and scenes, the habit and the options. ctest
// starts a process a test, so without the file every test would play the same weeks again; with it the
// first process to need a run plays it (the others wait on its lock) and every later one reads it.
#pragma once
#include <string>

#include "app/authoring/PacingSimulator.h"

namespace hm::test {

// The run of `habit` under `options` (its content folder must be the default one), from the cache when
// it is there. `habitText` names the habit as a habit file would, and is part of the key.
PacingRun cachedRun(const PlayerHabit& habit, const std::string& habitText, const PacingOptions& options);

// The run as text and back, exactly (doubles to the last bit).
std::string runToText(const PacingRun& run);
bool runFromText(const std::string& text, PacingRun& run);

}  // namespace hm::test

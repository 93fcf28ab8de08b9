// Scene loads that lead back to their own scene: a scene that loads itself beside itself, directly or
// through other scenes, as it starts would be loaded again and again without end.
#pragma once
#include <string>

#include "platform/basics/ContentProblem.h"

namespace hm {

// Every load beside the loaded scenes (FlowSceneLoad or FlowSceneLoadAsync with Add) in the scene files
// of `scenesDir` that lies on a cycle of such loads, at the file and line where it is written, with the
// cycle. Loads in place of the loaded scenes (Single) end the scene that asks and are no cycle.
ContentProblems checkSceneLoadCycles(const std::string& scenesDir);

}  // namespace hm

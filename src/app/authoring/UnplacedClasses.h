// `hollowmere content unplaced`: the registered classes that no shipped scene places. A class the game
// registers but no screen uses is unfinished work, so each one must be named in content/unplaced.yaml
// with the reason it stands unplaced; a class named there that a scene now places is named as stale.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace hm {

struct Invocation;

struct ClassPlacement {
    // Class name -> the scene files that place it (pieces count where they are placed).
    std::map<std::string, std::set<std::string>> scenesOf;
    // Registered classes no shipped scene places, in name order.
    std::vector<std::string> unplaced;
    // Problems of the scene files or of unplaced.yaml, as "file:line: message".
    std::vector<std::string> problems;
};

// Builds every scene file under contentDir/scenes but the examples named in unplaced.yaml.
ClassPlacement placeClasses(const std::string& contentDir, const ClassRegistry& registry);

// Checks the unplaced classes against the reasons of contentDir/unplaced.yaml: one line for each
// unplaced class without a reason, and for each class given a reason that a scene places.
std::vector<std::string> checkUnplaced(const std::string& contentDir, const ClassRegistry& registry);

int runContentUnplaced(const Invocation& inv);

}  // namespace hm

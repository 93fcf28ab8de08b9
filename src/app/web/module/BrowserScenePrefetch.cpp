// The browser has no threads for the game: nothing is parsed ahead, and every scene file is read when
// it is loaded (the bundled trees are quick to read).
#include "platform/load/ScenePrefetch.h"

namespace hm {

struct ScenePrefetch::Pending {};

ScenePrefetch::ScenePrefetch() = default;
ScenePrefetch::~ScenePrefetch() = default;
void ScenePrefetch::start(const std::vector<std::string>&) {}
void ScenePrefetch::startShared(const std::vector<std::string>&) {}
std::optional<ParsedSceneFile> ScenePrefetch::take(const std::string&) { return std::nullopt; }
void ScenePrefetch::releaseFreedParses() {}

}  // namespace hm

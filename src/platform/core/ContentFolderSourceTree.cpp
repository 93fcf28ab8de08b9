// Linked into the executables that run from the build tree (the game there, the tests, the benchmarks).
#include "platform/core/ContentFolder.h"

namespace hm {

std::string ContentFolder::sourceTreeRoot() { return std::string(HOLLOWMERE_SOURCE_DIR) + "/content"; }

}  // namespace hm

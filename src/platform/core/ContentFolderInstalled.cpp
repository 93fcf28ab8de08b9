// Linked into the executable that `cmake --install` lays out: it finds its content beside itself only.
#include "platform/core/ContentFolder.h"

namespace hm {

std::string ContentFolder::sourceTreeRoot() { return {}; }

}  // namespace hm

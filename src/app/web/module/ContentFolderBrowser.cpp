// In the browser the content is the page's bundle, laid out under /content by its file system.
#include "platform/core/ContentFolder.h"

namespace hm {

std::string ContentFolder::sourceTreeRoot() { return "/content"; }

}  // namespace hm

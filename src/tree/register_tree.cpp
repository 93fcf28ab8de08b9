#include "platform/ClassRegistry.h"

namespace hm {

void registerTreeClasses(ClassRegistry& registry) {}

}  // namespace hm

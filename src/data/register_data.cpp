#include "platform/ClassRegistry.h"

namespace hm {

void registerDataClasses(ClassRegistry& registry) {}

}  // namespace hm

#include "platform/ClassRegistry.h"

namespace hm {

void registerStateClasses(ClassRegistry& registry) {}

}  // namespace hm

#include "platform/ClassRegistry.h"

namespace hm {

void registerGlueClasses(ClassRegistry& registry) {}

}  // namespace hm

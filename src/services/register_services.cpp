#include "platform/ClassRegistry.h"

namespace hm {

void registerServicesClasses(ClassRegistry& registry) {}

}  // namespace hm

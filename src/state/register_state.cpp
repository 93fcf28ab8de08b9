#include "platform/ClassRegistry.h"
#include "state/UserData.h"

namespace hm {

void registerStateClasses(ClassRegistry& registry) { registry.add<UserData>(); }

}  // namespace hm

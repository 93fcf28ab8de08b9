#include "platform/ClassRegistry.h"
#include "services/TVrewardController.h"

namespace hm {

void registerServicesClasses(ClassRegistry& registry) { registry.add<TVrewardController>(ClassKind::Component); }

}  // namespace hm

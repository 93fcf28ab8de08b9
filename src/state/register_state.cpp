#include "platform/ClassRegistry.h"
#include "state/UserData.h"
#include "state/lastDateTimeVariable.h"

namespace hm {

void registerStateClasses(ClassRegistry& registry) {
    registry.add<UserData>();
    registry.add<lastDateTimeVariable>(ClassKind::Component);
}

}  // namespace hm

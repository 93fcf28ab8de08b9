#include "platform/ClassRegistry.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/ParameterContainer.h"

namespace hm {

void registerPlatformClasses(ClassRegistry& registry) {
    registry.add<ParameterContainer>();
    registry.add<GlobalParameterContainer>();
    registry.add<Camera>();
    registry.add<Button>();
}

}  // namespace hm

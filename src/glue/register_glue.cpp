#include "glue/ConttrolTextDataBase.h"
#include "glue/FlowAddressSprite.h"
#include "glue/LoadSpriteForAddressble.h"
#include "glue/MultiDeviceAspect.h"
#include "glue/ParameterToUI.h"
#include "glue/SafeAreaPadding.h"
#include "glue/TextSetFromDataBase.h"
#include "glue/TextSetFromDataBaseFlow.h"
#include "glue/TextSetFromDataBaseState.h"
#include "glue/TextSetLineBreak.h"
#include "platform/ClassRegistry.h"

namespace hm {

void registerGlueClasses(ClassRegistry& registry) {
    registry.add<SafeAreaPadding>();
    registry.add<MultiDeviceAspect>();
    registry.add<LoadSpriteForAddressble>();
    registry.add<FlowAddressSprite>(ClassKind::Command);
    registry.add<TextSetFromDataBase>();
    registry.add<TextSetFromDataBaseState>(ClassKind::StateBehaviour);
    registry.add<ConttrolTextDataBase>(ClassKind::StateBehaviour);
    registry.add<TextSetFromDataBaseFlow>(ClassKind::Command);
    registry.add<TextSetLineBreak>();
    registry.add<ParameterToUI>(ClassKind::StateBehaviour);
}

}  // namespace hm

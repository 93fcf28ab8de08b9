/*
 * Searches for the controller by tag at every state begin, so a replaced one is picked up; without
 * a ParameterContainer on it nothing is written.
 */
#include "glue/SendSceneobject.h"

#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"

namespace hm {

void SendSceneobject::onStateBegin() {
    GameControllerObj = engine().findWithTag(Tag);
    GameObject* controller = GameControllerObj.get();
    if (!controller) return;
    if (auto* container = controller->getComponent<ParameterContainer>())
        container->setObject(ParameterName, &gameObject());
}

}  // namespace hm

/*
 * Looks the controller up by its tag at each state entry and gives it a pointer to this object;
 * without a parameter container there, nothing is written.
 */
#include "glue/SendSceneobject.h"

#include "platform/Engine.h"
#include "platform/ParameterContainer.h"

namespace hm {

void SendSceneobject::onStateBegin() {
    GameControllerObj = engine().findWithTag(Tag);
    GameObject* controller = GameControllerObj.get();
    if (!controller) return;
    if (auto* container = controller->getComponent<ParameterContainer>())
        container->setObject(ParameterName, &gameObject());
}

}  // namespace hm

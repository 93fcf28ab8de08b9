#include "glue/SendClickObject.h"

#include "glue/NumberedName.h"
#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"

namespace hm {

void SendClickObject::onStateBegin() {
    GameControllerObj = engine().findWithTag(Tag);
    GameObject* controller = GameControllerObj.get();
    GameObject* entry = Cont.get();
    int id = 0;
    // An entry whose name is not an id reports nothing, so the controller never acts on a wrong one.
    if (!controller || !entry || !idFromName(entry->name(), id)) return;
    auto* container = controller->getComponent<ParameterContainer>();
    if (!container) return;
    container->setInt(FindString, id);
    container->setString("Trigger", TriggerString);
}

}  // namespace hm

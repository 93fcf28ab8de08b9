#include "platform/core/MessageReceiver.h"

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

namespace hm {

int sendMessageTo(GameObject& object, std::string_view message) {
    // A receiver may add or remove components while it reacts: walk a copy.
    std::vector<std::shared_ptr<Component>> components = object.components();
    int count = 0;
    for (auto& c : components)
        if (auto* r = dynamic_cast<MessageReceiver*>(c.get()); r && c->isActiveAndEnabled()) {
            r->receiveMessage(message);
            ++count;
        }
    return count;
}

}  // namespace hm

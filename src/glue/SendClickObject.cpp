#include "glue/SendClickObject.h"

#include <charconv>

#include "platform/Engine.h"
#include "platform/ParameterContainer.h"

namespace hm {

namespace {
// The whole text as a decimal integer that fits an int, or nothing.
bool parseDecimal(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}
}  // namespace

void SendClickObject::onStateBegin() {
    GameControllerObj = engine().findWithTag(Tag);
    GameObject* controller = GameControllerObj.get();
    GameObject* entry = Cont.get();
    int id = 0;
    // An entry whose name is not an id reports nothing, so the controller never acts on a wrong one.
    if (!controller || !entry || !parseDecimal(entry->name(), id)) return;
    auto* container = controller->getComponent<ParameterContainer>();
    if (!container) return;
    container->setInt(FindString, id);
    container->setString("Trigger", TriggerString);
}

}  // namespace hm

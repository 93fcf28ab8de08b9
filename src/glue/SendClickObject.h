// Reports a tapped list entry to the scene's controller: the entry's name is its id in decimal, which
// goes into the controller's integer parameter, and "Trigger" says what happened.
#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class SendClickObject : public StateBehaviour {
    HM_CLASS(SendClickObject)
public:
    // The controller's integer parameter that receives the id.
    std::string FindString;
    Ref<GameObject> Cont;
    std::string TriggerString;
    // The controller's tag.
    std::string Tag;
    // Working: the controller found last.
    Ref<GameObject> GameControllerObj;
    template <class F> void fields(F& f) {
        f("FindString", FindString);
        f("Cont", Cont);
        f("TriggerString", TriggerString);
        f("Tag", Tag);
        f("GameControllerObj", GameControllerObj);
    }

    void onStateBegin() override;
};

}  // namespace hm

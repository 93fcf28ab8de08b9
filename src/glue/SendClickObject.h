// Reports a tapped list entry to the scene's controller: the entry's name is its id in decimal, which
// goes into the controller's integer parameter, and "Trigger" says what happened.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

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
        f("FindString", FindString, "the controller's integer that receives the id (Cont's name)");
        f("Cont", Cont, "the object whose name is the id, such as a list entry");
        f("TriggerString", TriggerString, "written to the controller's Trigger: what happened");
        f("Tag", Tag, "the controller's tag");
        f("GameControllerObj", GameControllerObj, "working: the controller found last");
    }

    void onStateBegin() override;
};

}  // namespace hm

// Hands the object carrying this state machine to the scene's controller, in one of its object parameters.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SendSceneobject : public StateBehaviour {
    HM_CLASS(SendSceneobject)
public:
    // The controller's tag.
    std::string Tag;
    std::string ParameterName;
    // Working: the controller found last.
    Ref<GameObject> GameControllerObj;
    template <class F> void fields(F& f) {
        f("Tag", Tag, "the controller's tag");
        f("ParameterName", ParameterName, "the controller's object parameter that receives this object");
        f("GameControllerObj", GameControllerObj, "working: the controller found last");
    }

    void onStateBegin() override;
};

}  // namespace hm

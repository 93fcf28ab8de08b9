// Hands the object carrying this state machine to the scene's controller, in one of its object parameters.
#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/fsm/StateBehaviour.h"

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
        f("Tag", Tag);
        f("ParameterName", ParameterName);
        f("GameControllerObj", GameControllerObj);
    }

    void onStateBegin() override;
};

}  // namespace hm

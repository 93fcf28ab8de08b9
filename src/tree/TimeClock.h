// Sets a flag and creates one object that outlives the screen.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TimeClock : public StateBehaviour {
    HM_CLASS(TimeClock)
public:
    BoolParameterReference BoolParameter;
    GameObjectRef Template;

    template <class F> void fields(F& f) {
        f("BoolParameter", BoolParameter, "the flag set true when the state begins");
        f("Template", Template, "cloned once, kept across screen loads");
    }

    void onStateBegin() override;
};

}  // namespace hm

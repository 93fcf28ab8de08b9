// Tells a first occurrence from a repeat: raises the answer and records the flag the first time only.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class Itembool : public StateBehaviour {
    HM_CLASS(Itembool)
public:
    IntParameterReference intParameter;
    BoolParameterReference boolParameter;
    GameObjectRef boolobject;
    std::string keyword;

    template <class F> void fields(F& f) {
        f("intParameter", intParameter, "the creature id");
        f("boolParameter", boolParameter, "raised the first time the id is met; never cleared here");
        f("boolobject", boolobject, "the object whose container holds the seen flags");
        f("keyword", keyword, "the flag name before the id (Item: Item12)");
    }

    void onStateBegin() override;
};

}  // namespace hm

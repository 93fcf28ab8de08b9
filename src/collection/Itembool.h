// Tells a first occurrence from a repeat: raises the answer and records the flag the first time only.
#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/ParameterReference.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class Itembool : public StateBehaviour {
    HM_CLASS(Itembool)
public:
    IntParameterReference intParameter;
    BoolParameterReference boolParameter;
    GameObjectRef boolobject;
    std::string keyword;

    template <class F> void fields(F& f) {
        f("intParameter", intParameter);
        f("boolParameter", boolParameter);
        f("boolobject", boolobject);
        f("keyword", keyword);
    }

    void onStateBegin() override;
};

}  // namespace hm

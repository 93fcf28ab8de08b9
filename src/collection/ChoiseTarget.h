// Sets or clears one boolean of the target object's own parameters.
#pragma once
#include <string>

#include "platform/ParameterReference.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class ChoiseTarget : public StateBehaviour {
    HM_CLASS(ChoiseTarget)
public:
    GameObjectParameterReference TargetParameter;
    std::string keyword;
    bool ON = false;
    bool OFF = false;

    template <class F> void fields(F& f) {
        f("TargetParameter", TargetParameter);
        f("keyword", keyword);
        f("ON", ON);
        f("OFF", OFF);
    }

    void onStateBegin() override;
};

}  // namespace hm

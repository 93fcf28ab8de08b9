// Sets or clears one boolean of the target object's own parameters.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// A state behaviour whose settings reach the target object through a graph parameter, name one
// boolean and say whether it is raised or cleared.
class ChoiseTarget : public StateBehaviour {
    HM_CLASS(ChoiseTarget)
public:
    GameObjectParameterReference TargetParameter;
    std::string keyword;
    // ON and OFF are separate switches, not one value, so a graph can set neither or both.
    bool ON = false;
    bool OFF = false;

    template <class F> void fields(F& f) {
        f("TargetParameter", TargetParameter, "the parameter holding the target object");
        f("keyword", keyword, "the target's boolean parameter to set");
        f("ON", ON, "set it true");
        f("OFF", OFF, "then set it false; with both, it ends false");
    }

    void onStateBegin() override;
};

}  // namespace hm

// Writes the id an object is named by (a list entry is named "12" for id 12) into an integer
// parameter when its state begins, so that the checks of an entry's own graph can ask about its id.
// A name that is not an id in decimal leaves the parameter as it was.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class NameToParameter : public StateBehaviour {
    HM_CLASS(NameToParameter)
public:
    GameObjectRef named;
    IntParameterReference intParameter;
    template <class F> void fields(F& f) {
        f("named", named, "the object whose name is the id, such as a list entry");
        f("intParameter", intParameter, "receives the id");
    }

    void onStateBegin() override;
};

}  // namespace hm

// Writes an integer into the parameter container of an object held elsewhere (a seed reported by
// SendSceneobject, say) when its state begins: the way back of ExtracionParameter. An object without
// a container, or without an integer of that name, is left as it is.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class HandToSceneobject : public StateBehaviour {
    HM_CLASS(HandToSceneobject)
public:
    FlexibleGameObject outputSceneobject;
    std::string ParamName;
    FlexibleInt value;
    template <class F> void fields(F& f) {
        f("outputSceneobject", outputSceneobject, "the object whose container is written");
        f("ParamName", ParamName, "the integer parameter written there");
        f("value", value, "the value written");
    }

    void onStateBegin() override;
};

}  // namespace hm

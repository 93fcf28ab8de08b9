// Copies one integer of an object's own parameter container into a parameter of the graph.
#pragma once
#include <string>

#include "platform/ParameterReference.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class ExtracionParameter : public StateBehaviour {
    HM_CLASS(ExtracionParameter)
public:
    FlexibleGameObject inputSceneobject;
    IntParameterReference intParameterReference;
    std::string ParamName;

    template <class F> void fields(F& f) {
        f("inputSceneobject", inputSceneobject);
        f("intParameterReference", intParameterReference);
        f("ParamName", ParamName);
    }

    void onStateBegin() override;

private:
    Ref<hm::ParameterContainer> ParameterContainer;
};

}  // namespace hm

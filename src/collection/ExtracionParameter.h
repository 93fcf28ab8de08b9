// Copies one integer of an object's own parameter container into a parameter of the graph.
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ExtracionParameter : public StateBehaviour {
    HM_CLASS(ExtracionParameter)
public:
    FlexibleGameObject inputSceneobject;
    IntParameterReference intParameterReference;
    std::string ParamName;

    template <class F> void fields(F& f) {
        f("inputSceneobject", inputSceneobject, "the object whose container is read");
        f("intParameterReference", intParameterReference, "where the value read is written");
        f("ParamName", ParamName, "the integer read from that container (0 when absent)");
    }

    void onStateBegin() override;

private:
    Ref<hm::ParameterContainer> ParameterContainer;
};

}  // namespace hm

// Sets a parameter to a value when its state begins (`value: {value: 0}` clears a count).
#pragma once
#include "platform/params/ParameterAssignment.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SetParameter : public StateBehaviour, public LoadCheck {
    HM_CLASS(SetParameter)
public:
    ParameterAssignment assignment;

    template <class F> void fields(F& f) { assignment.fields(f); }

    void onStateBegin() override { assignment.apply(); }
    void checkLoaded(std::vector<LoadProblem>& problems) const override { assignment.check(this, problems); }
};

}  // namespace hm

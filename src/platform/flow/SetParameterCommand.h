// Sets a parameter of a container to a value, then goes on (the flowchart's form of SetParameter).
#pragma once
#include "platform/ParameterAssignment.h"
#include "platform/flow/Command.h"

namespace hm {

class SetParameterCommand : public Command, public LoadCheck {
    HM_CLASS(SetParameterCommand)
public:
    ParameterAssignment assignment;

    template <class F> void fields(F& f) { assignment.fields(f); }

    void onEnter() override {
        assignment.apply();
        continueFlow();
    }
    void checkLoaded(std::vector<LoadProblem>& problems) const override { assignment.check(this, problems); }
};

}  // namespace hm

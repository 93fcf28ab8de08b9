// Sets a parameter of a container to a value, then goes on (the flowchart's form of SetParameter).
// A written String constant shows flowchart variables as a Say line does ("Story{$n}" -> "Story4"),
// so a graph can name an object by a number it holds; a string read from a parameter is taken as it is.
#pragma once
#include "platform/params/ParameterAssignment.h"
#include "platform/graphs/flow/Command.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

class SetParameterCommand : public Command, public LoadCheck {
    HM_CLASS(SetParameterCommand)
public:
    ParameterAssignment assignment;

    template <class F> void fields(F& f) { assignment.fields(f); }

    void onEnter() override {
        const bool written = assignment.type == ParameterType::String && assignment.stringValue.type == FlexibleType::Constant;
        ParameterContainer* c = assignment.parameter.get();
        if (written && c && flowchart())
            c->setString(assignment.parameter.name, flowchart()->substitute(assignment.stringValue.constant));
        else
            assignment.apply();
        continueFlow();
    }
    void checkLoaded(std::vector<LoadProblem>& problems) const override { assignment.check(this, problems); }
};

}  // namespace hm

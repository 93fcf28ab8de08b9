// A calculator: its output is the child of an object with a given name, or none.
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/params/fsm/Calculator.h"
#include "platform/params/fsm/DataSlot.h"

namespace hm {

class CalculatorChildSceneobject : public Calculator {
    HM_CLASS(CalculatorChildSceneobject)
public:
    FlexibleGameObject ParentObject;
    FlexibleString ChildName;
    OutputSlotGameObject OutputSlotSceneObject;
    template <class F> void fields(F& f) {
        f("ParentObject", ParentObject, "the object whose child is wanted");
        f("ChildName", ChildName, "the child's name");
        f("OutputSlotSceneObject", OutputSlotSceneObject, "receives that child when the graph reads it");
    }

protected:
    void onCalculate() override;
};

}  // namespace hm

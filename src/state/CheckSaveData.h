// Answers whether a saved game exists.
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// Writes its answer into a bool parameter and makes no transition itself, so the graph has to
// branch on that parameter.
class CheckSaveData : public StateBehaviour {
    HM_CLASS(CheckSaveData)
public:
    BoolParameterReference boolParameterReference;

    template <class F> void fields(F& f) {
        f("boolParameterReference", boolParameterReference, "set true when a saved game exists, false when not");
    }

    void onStateBegin() override;
};

}  // namespace hm

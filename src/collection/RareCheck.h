// Writes a creature's rarity (1 to 5) for the graph to branch on.
#pragma once
#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class RareCheck : public StateBehaviour {
    HM_CLASS(RareCheck)
public:
    // The input and the result are separate references, so the creature id is still there for
    // later states unless both are bound to one parameter.
    IntParameterReference inParameter;
    IntParameterReference outParameter;
    GameObjectRef impoter;

    template <class F> void fields(F& f) {
        f("inParameter", inParameter, "the creature id");
        f("outParameter", outParameter, "receives the creature's rarity, 1 to 5");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
    }

    // There is no update override, so the rarity is worked out once per entry into the state.
    void onStateBegin() override;
};

}  // namespace hm

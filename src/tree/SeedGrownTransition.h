// Follows its link once the seed held in a parameter has grown (its TimeUP): tested when the state begins
// and at every update while it runs. A screen opened for a growing seed (its feeding) follows the seed.
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SeedGrownTransition : public StateBehaviour {
    HM_CLASS(SeedGrownTransition)
public:
    GameObjectParameterReference SeedParameter;
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("SeedParameter", SeedParameter, "the parameter holding the seed followed");
        f("nextState", nextState, "the state to move to once the seed has grown (its TimeUP)");
    }

    void onStateBegin() override { test(); }
    void onStateUpdate() override { test(); }

private:
    void test();
};

}  // namespace hm

// Follows its link once no active object carries a tag: tested when the state begins and at every
// update while it runs. Lets a screen that opens by itself wait its turn behind a summary or question
// that is still to be read.
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TagClearTransition : public StateBehaviour {
    HM_CLASS(TagClearTransition)
public:
    std::string tag;
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("tag", tag, "the tag no active object may carry");
        f("nextState", nextState, "the state to move to once none does");
    }

    void onStateBegin() override { test(); }
    void onStateUpdate() override { test(); }

private:
    void test() {
        if (!engine().findWithTag(tag)) transition(nextState);
    }
};

}  // namespace hm

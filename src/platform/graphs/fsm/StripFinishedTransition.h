// Follows its link once a play-once strip animation has finished. A missing, switched-off or looping
// animation never finishes, so it lets the state go at once rather than hold it for ever.
#pragma once
#include "platform/core/Ref.h"
#include "platform/draw/SpriteStripAnimation.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class StripFinishedTransition : public StateBehaviour {
    HM_CLASS(StripFinishedTransition)
public:
    Ref<SpriteStripAnimation> animation;
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("animation", animation, "the strip animation waited for");
        f("nextState", nextState, "the state to move to once it has played");
    }

    void onStateUpdate() override {
        SpriteStripAnimation* a = animation.get();
        if (!a || !a->isActiveAndEnabled() || a->loop || a->finished()) transition(nextState);
    }
};

}  // namespace hm

// Follows its link when the player taps an object (its own object when none is set) or, when a button
// is set, clicks that button, while its state is current.
#pragma once
#include "platform/input/Button.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TapTransition : public StateBehaviour {
    HM_CLASS(TapTransition)
public:
    Ref<GameObject> target;
    Ref<Button> button;
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("target", target, "the object whose tap counts (none: this one)");
        f("button", button, "a button whose press counts instead");
        f("nextState", nextState, "the state to move to on the tap");
    }

    void onStateBegin() override;
    void onStateEnd() override { stopListening(); }
    void onDestroy() override { stopListening(); }
    // The number of taps taken since the state began.
    int taps() const { return running_.taps; }

private:
    void tapped();
    void stopListening();
    // Listening belongs to the running original, never to a clone.
    struct Running {
        int clickedId = 0;
        int buttonId = 0;
        Ref<Button> listenedButton;
        int taps = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

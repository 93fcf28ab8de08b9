// Back (Escape, or the system's back gesture) closes what lies on top: each overlay marks the button that
// closes it (its close button, a question's "no") with a BackTarget of its layer's order, and Back taps
// the active target of the highest order. The main screen's own target, the lowest, asks before quitting.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class Engine;

class BackTarget : public Component {
    HM_CLASS(BackTarget)
public:
    // Higher orders lie on top (the canvas sorting order of the overlay is a good choice).
    int order = 0;
    // The object Back taps; its own object when none is set.
    GameObjectRef target;

    template <class F> void fields(F& f) {
        f("order", order, "higher orders lie on top; Back taps the active target of the highest");
        f("target", target, "the object Back taps; its own object when none is set");
    }
};

// Taps the active BackTarget of the highest order (of two alike, the one found last: the later scene).
// False when there is none.
bool pressBack(Engine& engine);

// Quits the app when its state begins, as closing the window does (the game saves on the way out).
class QuitGame : public StateBehaviour {
    HM_CLASS(QuitGame)
public:
    void onStateBegin() override;
};

}  // namespace hm

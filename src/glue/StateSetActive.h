// Switches an object on or off when its state begins: a button that hides itself until there is
// something to press, a line of text shown for a while.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class StateSetActive : public StateBehaviour {
    HM_CLASS(StateSetActive)
public:
    GameObjectRef target;
    bool active = true;
    template <class F> void fields(F& f) {
        f("target", target, "the object switched");
        f("active", active, "on (true) or off (false)");
    }

    void onStateBegin() override {
        if (GameObject* o = target.get()) o->setActive(active);
    }
};

}  // namespace hm

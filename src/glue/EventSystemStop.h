// Keeps taps away from the interface while its state is active.
#pragma once
#include "platform/input/EventSystem.h"
#include "platform/core/Ref.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class EventSystemStop : public StateBehaviour {
    HM_CLASS(EventSystemStop)
public:
    Ref<EventSystem> eventSystem;
    template <class F> void fields(F& f) {
        f("eventSystem", eventSystem, "the input system, off while the state runs so no tap reaches the interface");
    }

    void onStateBegin() override {
        if (EventSystem* e = eventSystem.get()) e->setInputEnabled(false);
        running_.holding = true;
    }
    void onStateEnd() override {
        running_.holding = false;
        if (EventSystem* e = eventSystem.get()) e->setInputEnabled(true);
    }
    // A screen unloaded while the state is still current (a closing screen's last state) ends its
    // machine without ending the state: taps come back all the same.
    void onDestroy() override {
        if (running_.holding) onStateEnd();
    }

private:
    // A clone holds nothing, so it lets nothing go.
    struct Running {
        bool holding = false;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

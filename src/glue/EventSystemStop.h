// Keeps taps away from the interface while its state is active.
#pragma once
#include "platform/EventSystem.h"
#include "platform/Ref.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class EventSystemStop : public StateBehaviour {
    HM_CLASS(EventSystemStop)
public:
    Ref<EventSystem> eventSystem;
    template <class F> void fields(F& f) { f("eventSystem", eventSystem); }

    void onStateBegin() override {
        if (EventSystem* e = eventSystem.get()) e->setInputEnabled(false);
    }
    void onStateEnd() override {
        if (EventSystem* e = eventSystem.get()) e->setInputEnabled(true);
    }
};

}  // namespace hm

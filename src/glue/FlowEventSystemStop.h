// Switches taps on the interface off (Stop) or back on, then goes on.
#pragma once
#include "platform/input/EventSystem.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowEventSystemStop : public Command {
    HM_CLASS(FlowEventSystemStop)
public:
    bool Stop = false;
    Ref<EventSystem> eventSystem;
    template <class F> void fields(F& f) {
        f("Stop", Stop, "true: input off; false: input back on");
        f("eventSystem", eventSystem, "the input system");
    }

    void onEnter() override {
        if (EventSystem* e = eventSystem.get()) e->setInputEnabled(!Stop);
        continueFlow();
    }
};

}  // namespace hm

// Sends a message by name when its state begins, to the state machines and flowcharts on an object
// (its own object when none is set).
#pragma once
#include "platform/core/MessageReceiver.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SendMessage : public StateBehaviour {
    HM_CLASS(SendMessage)
public:
    Ref<GameObject> target;
    std::string message;

    template <class F> void fields(F& f) {
        f("target", target, "the object whose graphs get the message (none: this one)");
        f("message", message, FieldKind::message(), "the message sent when the state begins");
    }

    void onStateBegin() override {
        GameObject* to = target ? target.get() : &gameObject();
        if (to && !message.empty()) sendMessageTo(*to, message);
    }
};

}  // namespace hm

// Follows its link when its machine receives a message of this name while its state is current.
#pragma once
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class MessageTransition : public StateBehaviour {
    HM_CLASS(MessageTransition)
public:
    std::string message;
    StateLink nextState;

    template <class F> void fields(F& f) {
        f("message", message, FieldKind::waitedMessage(), "the message that moves the machine");
        f("nextState", nextState, "the state it moves to");
    }

    void onStateMessage(std::string_view received) override {
        if (received == message) transition(nextState);
    }
};

}  // namespace hm

// The base of every state behaviour: a component on a state machine's object, placed in one of its
// states. The machine drives its hooks (order in StateMachine.h); the engine only awakes it and sends
// it application events. Its fields, private working values included, persist between runs of a state.
#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/graphs/fsm/StateLink.h"

namespace hm {

class StateMachine;

class StateBehaviour : public Component {
public:
    static constexpr const char* kClassName = "StateBehaviour";
    bool runsInFrameLoop() const override { return false; }

    // Once, just before the behaviour's state begins for the first time.
    virtual void onStateAwake() {}
    virtual void onStateBegin() {}
    // start() (Component) runs once, before the first onStateUpdate.
    virtual void onStateUpdate() {}
    virtual void onStateLateUpdate() {}
    virtual void onStateEnd() {}
    // A message sent to the machine while this behaviour's state is current.
    virtual void onStateMessage(std::string_view message) {}

    StateMachine* stateMachine() const;
    // Whether the machine's current state holds this behaviour.
    bool stateActive() const;
    // Asks the machine to follow the link; the move happens when the current hook returns.
    void transition(const StateLink& link);

private:
    friend class StateMachine;
    // A clone is a fresh behaviour: it has not awoken in a state nor started.
    struct Running {
        std::weak_ptr<Component> machine;
        bool stateAwoken = false;
        bool behaviourStarted = false;
        bool begun = false;  // began in the current run of its state
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

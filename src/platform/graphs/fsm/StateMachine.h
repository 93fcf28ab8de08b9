// A state machine: a component holding named states, each a list of state behaviours on the same object.
//
// Hooks of a behaviour, in order:
//  - onStateAwake: once in the behaviour's life, just before its state begins for the first time;
//  - onStateBegin: each time its state is entered (behaviours in the state's order, each one's awake
//    and begin together);
//  - start: once, in the first update of the machine while its state is current, before onStateUpdate;
//  - onStateUpdate: in the machine's update, every frame its state is current;
//  - onStateLateUpdate: in the machine's late update, if its state was updated in that frame;
//  - onStateEnd: when its state is left, for the behaviours that began in this run of it.
// The machine enters its start state before its own first frame (in start). A transition asked for
// inside a hook happens when that hook returns: the old state's remaining hooks of that pass are
// skipped, it ends, and the new state begins at once; a state entered in a frame's update first
// updates in the next frame. Asked for outside any hook (a tap between frames), it happens at once.
// Requests made while a state ends are dropped. A graph that keeps moving within one frame is stopped
// after kMaxTransitionsPerFrame moves and reported.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LoadCheck.h"
#include "platform/core/MessageReceiver.h"
#include "platform/core/Ref.h"
#include "platform/basics/Signal.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// "#id Class" for a behaviour or command with an id, "Class" for one without: how graphs and traces name it.
std::string graphPartName(const Component& part);
// "main:@Seed" for an object of a scene, "/Seed" for one outside any: where a graph is, in traces.
std::string graphPlace(const GameObject& object);

struct State {
    std::string name;
    std::vector<Ref<StateBehaviour>> behaviours;
    template <class F> void fields(F& f) {
        f("name", name, "the state's name, for links");
        f("behaviours", behaviours, "the behaviours run in this state, components of this object");
    }
};

class StateMachine : public Component, public MessageReceiver, public LoadCheck {
    HM_CLASS(StateMachine)
public:
    static constexpr int kMaxTransitionsPerFrame = 64;

    // The state entered first; empty: the first state.
    std::string startState;
    std::vector<State> states;
    template <class F> void fields(F& f) {
        f("startState", startState, "the state entered first (empty: the first)");
        f("states", states, "the machine's states");
    }

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    // The current state, or null before the machine starts.
    const State* currentState() const { return running_.current < 0 ? nullptr : &states[size_t(running_.current)]; }
    std::string currentStateName() const { return running_.current < 0 ? std::string() : states[size_t(running_.current)].name; }
    const State* findState(std::string_view name) const;
    // Moves to the named state (see the order above); StateLink::kPrevious moves back to the state
    // before the current one. A name that is not a state (or no state before) is logged and ignored.
    void transition(std::string_view stateName);
    // Passes the message to the current state's behaviours.
    void receiveMessage(std::string_view message) override;

    void checkLoaded(std::vector<LoadProblem>& problems) const override;

    // Called with the state's name each time a state is entered, before its behaviours begin.
    RuntimeOnly<Signal<const std::string&>> entered;

private:
    int indexOf(std::string_view name) const;
    std::vector<StateBehaviour*> behavioursOf(int state) const;
    // Runs one hook of one behaviour; answers true when the state changed because of it.
    template <class Fn>
    bool call(StateBehaviour& b, const char* hook, Fn&& fn);
    void moveTo(int state);
    void enter(int state);

    // A clone has the same graph and has not run.
    struct Running {
        int current = -1;
        int previous = -1;
        int updated = -1;
        int hookDepth = 0;
        bool ending = false;
        std::optional<int> pending;
        long moves = 0;
        long moveFrame = -1;
        int movesThisFrame = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

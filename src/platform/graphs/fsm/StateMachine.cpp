/*
 * Runs a machine of named states, one current at a time, and passes hooks to that state's
 * behaviours. A transition leads through moveTo(), which ends the old state, to enter(), which
 * begins the new one; updates and messages then go to the current state. Hooks run through call(),
 * which holds back a transition requested inside them until the outermost hook returns, then makes
 * the move and tells its caller to stop walking the old state's list. The current index, pending
 * move and counters they share live in running_.
 */
#include "platform/graphs/fsm/StateMachine.h"

#include <exception>
#include <fmt/format.h>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace hm {

// The link is weak, so this gives null once the machine is gone, and the raw pointer returned does
// not keep the machine alive.
StateMachine* StateBehaviour::stateMachine() const { return static_cast<StateMachine*>(running_.machine.lock().get()); }

bool StateBehaviour::stateActive() const {
    StateMachine* m = stateMachine();
    if (!m || !m->currentState()) return false;
    for (auto& b : m->currentState()->behaviours)
        if (b.get() == this) return true;
    return false;
}

void StateBehaviour::transition(const StateLink& link) {
    if (link.empty()) return;
    if (StateMachine* m = stateMachine()) m->transition(link.to);
}

int StateMachine::indexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

const State* StateMachine::findState(std::string_view name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &states[size_t(i)];
}

// Returns a separate list, leaving out unresolved references and disabled behaviours. Being
// disabled during a walk does not take a behaviour out of the list already made.
std::vector<StateBehaviour*> StateMachine::behavioursOf(int state) const {
    std::vector<StateBehaviour*> out;
    if (state < 0) return out;
    for (auto& ref : states[size_t(state)].behaviours)
        if (StateBehaviour* b = ref.get(); b && b->enabled()) out.push_back(b);
    return out;
}

void StateMachine::awake() {
    for (auto& s : states)
        for (auto& ref : s.behaviours)
            if (StateBehaviour* b = ref.get()) b->running_.machine = weak_from_this();
}

void StateMachine::start() {
    // A transition made before start() may already have entered a state; that state is kept.
    if (running_.current >= 0 || states.empty()) return;
    const int first = startState.empty() ? 0 : indexOf(startState);
    if (first < 0) {
        engine().log().error(fmt::format("StateMachine on {}: no start state \"{}\"", gameObject().path(), startState));
        return;
    }
    moveTo(first);
}

// Runs one hook and returns true when the machine moved meanwhile, seen by the change in the move
// count. A caller walking a state's behaviours must then return, as its list belongs to a run of
// the state that is over.
template <class Fn>
bool StateMachine::call(StateBehaviour& b, const char* hook, Fn&& fn) {
    const long before = running_.moves;
    ++running_.hookDepth;
    // A failing behaviour is reported and the machine goes on, as the engine does for components.
    try {
        fn();
    } catch (const std::exception& e) {
        engine().log().error(fmt::format("{} on {}: {} failed: {}", b.className(), gameObject().path(), hook, e.what()));
    } catch (...) {
        engine().log().error(fmt::format("{} on {}: {} failed", b.className(), gameObject().path(), hook));
    }
    --running_.hookDepth;
    // Only the outermost hook makes the move. If a hook sends its own machine a message, the inner
    // call returns at depth 1 and leaves the request for the outer one.
    if (running_.hookDepth == 0 && running_.pending && !running_.ending) {
        const int next = *running_.pending;
        // Cleared before moving, because the new state's hooks may request a move of their own,
        // which a leftover request would block.
        running_.pending.reset();
        moveTo(next);
    }
    return running_.moves != before;
}

void StateMachine::transition(std::string_view stateName) {
    const bool back = stateName == StateLink::kPrevious;
    const int next = back ? running_.previous : indexOf(stateName);
    if (next < 0) {
        engine().log().error(back ? fmt::format("StateMachine on {}: no state before \"{}\" to go back to",
                                                gameObject().path(), currentStateName())
                                  : fmt::format("StateMachine on {}: no state \"{}\"", gameObject().path(), stateName));
        return;
    }
    // The move under way has already chosen its target, so a request from onStateEnd is dropped.
    if (running_.ending) return;
    if (running_.hookDepth > 0) {
        // The first request of a hook wins, as the link it followed is the one the author meant.
        if (!running_.pending) running_.pending = next;
        return;
    }
    moveTo(next);
}

void StateMachine::moveTo(int state) {
    const long frame = hasOwner() ? engine().frameCount() : 0;
    if (frame != running_.moveFrame) {
        running_.moveFrame = frame;
        running_.movesThisFrame = 0;
    }
    // Stops states that keep moving to each other within a frame. The refusal comes before
    // anything ends, so the current state stays active, and the move count is unchanged, so call()
    // reports no move. Only the first refusal in a frame is logged.
    if (++running_.movesThisFrame > kMaxTransitionsPerFrame) {
        if (running_.movesThisFrame == kMaxTransitionsPerFrame + 1)
            engine().log().error(fmt::format("StateMachine on {}: more than {} transitions in one frame, stopped in \"{}\"",
                                             gameObject().path(), kMaxTransitionsPerFrame, currentStateName()));
        return;
    }
    ++running_.moves;
    // Keeps lateUpdate() from running for the new state before its first update, even when the
    // state was re-entered and the index is the same.
    running_.updated = -1;
    if (running_.current >= 0) {
        running_.ending = true;
        // Only behaviours that began end: a transition in an earlier one's begin skips the rest.
        for (StateBehaviour* b : behavioursOf(running_.current))
            if (b->running_.begun) {
                b->running_.begun = false;
                call(*b, "onStateEnd", [b] { b->onStateEnd(); });
            }
        running_.ending = false;
        running_.pending.reset();
    }
    // Going back is itself a move: after A to B, following <previous> enters A and makes B the
    // previous state, so a second one returns to B.
    running_.previous = running_.current;
    enter(state);
}

std::string graphPlace(const GameObject& o) { return o.scene() ? o.scene()->name() + ":" + o.path() : o.path(); }

// "#id Class" for a graph part with an id, "Class" for one without.
std::string graphPartName(const Component& c) {
    return c.id().empty() ? std::string(c.className()) : fmt::format("#{} {}", c.id(), c.className());
}

void StateMachine::enter(int state) {
    running_.current = state;
    const long move = running_.moves;
    if (hasOwner())
        if (const Engine::GraphTrace& trace = engine().graphTrace()) {
            std::string parts;
            for (StateBehaviour* b : behavioursOf(state)) parts += (parts.empty() ? "" : ", ") + graphPartName(*b);
            trace(fmt::format("frame {}: {} StateMachine: state {} [{}]", engine().frameCount(), graphPlace(gameObject()),
                              states[size_t(state)].name, parts));
        }
    entered.emit(states[size_t(state)].name);
    // A listener of entered may have moved the machine on; the state it left must not begin.
    if (running_.moves != move) return;
    for (StateBehaviour* b : behavioursOf(state)) {
        b->running_.machine = weak_from_this();
        if (!b->running_.stateAwoken) {
            // Set before the hook runs, so an onStateAwake that fails or moves the machine is not
            // repeated on the next entry.
            b->running_.stateAwoken = true;
            if (call(*b, "onStateAwake", [b] { b->onStateAwake(); })) return;
        }
        // Set before the hook, so a behaviour that transitions in its own onStateBegin still gets
        // its onStateEnd.
        b->running_.begun = true;
        if (call(*b, "onStateBegin", [b] { b->onStateBegin(); })) return;
    }
}

void StateMachine::update() {
    if (running_.current < 0) return;
    running_.updated = running_.current;
    for (StateBehaviour* b : behavioursOf(running_.current)) {
        // Tracked per behaviour, not per run of the state, so entering the state again does not
        // repeat start().
        if (!b->running_.behaviourStarted) {
            b->running_.behaviourStarted = true;
            if (call(*b, "start", [b] { b->start(); })) return;
        }
        if (call(*b, "onStateUpdate", [b] { b->onStateUpdate(); })) return;
    }
}

void StateMachine::lateUpdate() {
    // Runs only for a state that update() has reached and that is still in the same run; clearing
    // the mark allows one late pass per update.
    if (running_.current < 0 || running_.current != running_.updated) return;
    running_.updated = -1;
    for (StateBehaviour* b : behavioursOf(running_.current))
        if (call(*b, "onStateLateUpdate", [b] { b->onStateLateUpdate(); })) return;
}

void StateMachine::receiveMessage(std::string_view message) {
    if (running_.current < 0) return;
    // Once a behaviour moves the machine, the rest of the old state does not get the message, and
    // this walk does not pass it to the new state.
    for (StateBehaviour* b : behavioursOf(running_.current))
        if (call(*b, "onStateMessage", [b, message] { b->onStateMessage(message); })) return;
}

void StateMachine::checkLoaded(std::vector<LoadProblem>& problems) const {
    std::set<std::string> names;
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string field = fmt::format("states[{}]", i);
        if (states[i].name.empty())
            problems.push_back({this, field, "a state needs a name"});
        else if (states[i].name == StateLink::kPrevious)
            problems.push_back({this, field + ".name", fmt::format("\"{}\" is the link back, not a state name", StateLink::kPrevious)});
        else if (!names.insert(states[i].name).second)
            problems.push_back({this, field + ".name", fmt::format("two states named \"{}\"", states[i].name)});
        for (size_t j = 0; j < states[i].behaviours.size(); ++j) {
            StateBehaviour* b = states[i].behaviours[j].get();
            if (b && hasOwner() && b->hasOwner() && &b->gameObject() != &gameObject())
                problems.push_back({this, fmt::format("{}.behaviours[{}]", field, j),
                                    "a state's behaviours are on the machine's own object"});
        }
    }
    if (!startState.empty() && indexOf(startState) < 0)
        problems.push_back({this, "startState", fmt::format("no state \"{}\"", startState)});
    // Links are fields of the behaviours; each must name a state of this machine.
    std::set<const StateBehaviour*> seen;
    for (auto& s : states)
        for (auto& ref : s.behaviours) {
            StateBehaviour* b = ref.get();
            // A behaviour shared by several states is checked once, so a bad link is not reported
            // again for each state.
            if (!b || !seen.insert(b).second) continue;
            StateLinkCollector links;
            // Reflecting with the collector makes each StateLink field offer itself along with its
            // field path, so links are found without knowing the behaviour's class.
            b->reflect(links);
            for (auto& found : links.found)
                if (!found.link->empty() && !found.link->previous() && indexOf(found.link->to) < 0)
                    problems.push_back({b, found.field, fmt::format("state link to \"{}\", which is not a state of the machine", found.link->to)});
        }
}

}  // namespace hm

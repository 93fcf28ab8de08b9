/*
 * Listens to one source while the state runs, the button's click signal if a button is set and
 * otherwise the engine's, and follows the link on a tap that counts.
 */
#include "platform/graphs/fsm/TapTransition.h"

#include "platform/core/Engine.h"
#include "platform/graphs/fsm/StateMachine.h"

namespace hm {

void TapTransition::onStateBegin() {
    stopListening();
    running_.taps = 0;
    if (Button* b = button.get()) {
        // Kept so that unsubscribing reaches this button even if the field is pointed at another
        // meanwhile.
        running_.listenedButton = b;
        running_.buttonId = b->onClick.subscribe([this] { tapped(); });
        return;
    }
    running_.clickedId = engine().clicked().subscribe([this](GameObject& hit) {
        // Looked up at each tap, so a target changed during the state counts from the next tap.
        GameObject* wanted = target ? target.get() : &gameObject();
        if (&hit == wanted) tapped();
    });
}

void TapTransition::tapped() {
    // A tap that reaches a machine switched off, or a state already left, does nothing.
    StateMachine* m = stateMachine();
    if (!m || !m->isActiveAndEnabled() || !stateActive()) return;
    ++running_.taps;
    transition(nextState);
}

void TapTransition::stopListening() {
    if (running_.clickedId && hasOwner()) engine().clicked().unsubscribe(running_.clickedId);
    if (running_.buttonId)
        if (Button* b = running_.listenedButton.get()) b->onClick.unsubscribe(running_.buttonId);
    // Id 0 means not subscribed, which makes a repeated call harmless, as when the object is
    // destroyed after its state ended.
    running_.clickedId = running_.buttonId = 0;
    running_.listenedButton.reset();
}

}  // namespace hm

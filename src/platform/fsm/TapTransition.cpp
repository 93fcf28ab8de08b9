/*
 * Follows a state link on a tap. Beginning the state subscribes either to a button's click or,
 * without a button, to the engine's clicks filtered by object; both end in tapped(), and
 * stopListening() undoes whichever was made.
 */
#include "platform/fsm/TapTransition.h"

#include "platform/Engine.h"
#include "platform/fsm/StateMachine.h"

namespace hm {

void TapTransition::onStateBegin() {
    // Drops subscriptions left from an earlier begin; otherwise one tap would count twice.
    stopListening();
    taps_ = 0;
    if (Button* b = button.get()) {
        listenedButton_ = b;
        buttonId_ = b->onClick.subscribe([this] { tapped(); });
        return;
    }
    clickedId_ = engine().clicked().subscribe([this](GameObject& hit) {
        GameObject* wanted = target ? target.get() : &gameObject();
        if (&hit == wanted) tapped();
    });
}

void TapTransition::tapped() {
    // A tap that reaches a machine switched off, or a state already left, does nothing.
    StateMachine* m = stateMachine();
    if (!m || !m->isActiveAndEnabled() || !stateActive()) return;
    ++taps_;
    transition(nextState);
}

void TapTransition::stopListening() {
    if (clickedId_ && hasOwner()) engine().clicked().unsubscribe(clickedId_);
    // An id belongs to the signal that issued it, so the button subscribed to is used, even if the
    // button field points elsewhere by now.
    if (buttonId_)
        if (Button* b = listenedButton_.get()) b->onClick.unsubscribe(buttonId_);
    clickedId_ = buttonId_ = 0;
    listenedButton_.reset();
}

}  // namespace hm

/*
 * Finds the target's container when the state begins and writes the flag there; without a target
 * or a container nothing is written.
 */
#include "collection/ChoiseTarget.h"

namespace hm {

void ChoiseTarget::onStateBegin() {
    GameObject* target = TargetParameter.value();
    ParameterContainer* c = target ? target->getComponent<ParameterContainer>() : nullptr;
    if (!c) return;
    if (ON) c->setBool(keyword, true);
    if (OFF) c->setBool(keyword, false);
}

}  // namespace hm

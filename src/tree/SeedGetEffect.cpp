/*
 * Clones the seed's Image at the seed's place and gives the clone a component that watches its
 * strip. From then on the clone depends on nothing in the seed.
 */
#include "tree/SeedGetEffect.h"
#include "state/SeedParameters.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {

void SeedGetEffect::onStateBegin() {
    hm::ParameterContainer* p = ParameterContainer.get();
    GameObject* picture = nullptr;
    if (!p || !p->tryGetObject(SeedParameters::Image, picture) || !picture) return;
    GameObject& left = engine().instantiate(*picture, gameObject().worldPosition());
    left.transform().localScale = gameObject().transform().localScale;
    if (auto* mine = gameObject().getComponent<SpriteRenderer>())
        if (auto* r = left.getComponent<SpriteRenderer>()) {
            // Same order as the seed, so the clone is layered where the seed was.
            r->sortingOrder = mine->sortingOrder;
            // Only the seed takes taps.
            r->clickable = false;
        }
    left.addComponent<RemoveAfterStrip>();
}

void RemoveAfterStrip::update() {
    auto* strip = gameObject().getComponent<SpriteStripAnimation>();
    // A looping strip has no end to wait for, so it goes at once too.
    if (!strip || !strip->isActiveAndEnabled() || strip->loop || strip->finished()) engine().destroy(gameObject());
}

}  // namespace hm

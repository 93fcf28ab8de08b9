/*
 * Clones the tree picture that matches the wood system's current graphic, tints it, and lets it
 * rise, grow and fade out over the given seconds. SetWoodImage() starts this by storing the clone
 * with its starting place and scale, and update() works from those until it destroys the clone.
 */
#include "tree/WoodEventImage.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/draw/SpriteRenderer.h"
#include "tree/WoodImage.h"
#include "tree/WoodSystem.h"

namespace hm {

GameObject* WoodEventImage::choiceWoodImage() {
    woodSystem = woods ? woods->getComponent<WoodSystem>() : nullptr;
    if (!woodSystem || !imageParameterContainer) return nullptr;
    GameObject* t = nullptr;
    // The parameter name is built from the number: graphic 3 reads "wood3". A name not found
    // leaves t null, and nothing is placed.
    imageParameterContainer->tryGetObject("wood" + std::to_string(woodSystem->GetWoodsGraphic()), t);
    return t;
}

void WoodEventImage::SetWoodImage() {
    GameObject* t = choiceWoodImage();
    if (!t || !woods) return;
    transform = t;
    // Scaled before cloning, so the copy starts at the size for the wood's level.
    if (const WoodImage::Placement* p = WoodImage::placementFor(woodSystem->GetWoodsLevel()))
        t->transform().localScale = {p->s, p->s, 0};
    // The tree's picture stands where the last placement of the template put it.
    Vector3 at = gameObject().worldPosition();
    if (alongTree) at = at + t->worldPosition();
    GameObject& made = engine().instantiate(*t, at, woods.get());
    running_.placed = &made;
    running_.from = made.transform().localPosition;
    running_.scale = made.transform().localScale;
    running_.elapsed = 0;
    if (auto* r = made.getComponent<SpriteRenderer>()) r->color = r->color * tint;
}

void WoodEventImage::update() {
    GameObject* made = running_.placed.get();
    // With seconds at 0 or below there is no animation, and the picture simply stays.
    if (!made || seconds <= 0) return;
    running_.elapsed += engine().deltaTime();
    const float k = float(std::min(1.0, running_.elapsed / double(seconds)));
    if (k >= 1) {
        engine().destroy(*made);
        running_.placed.reset();
        return;
    }
    // Eased out: quick at first, settling as it fades.
    const float e = 1 - (1 - k) * (1 - k);
    Transform& t = made->transform();
    // Worked from the starting scale, not the last frame's, so nothing builds up: at k 0.5, e is
    // 0.75, and a grow of 1.4 gives 1.3.
    const float s = 1 + (grow - 1) * e;
    t.localScale = {running_.scale.x * s, running_.scale.y * s, running_.scale.z};
    t.localPosition = {running_.from.x, running_.from.y + rise * e, running_.from.z};
    if (auto* r = made->getComponent<SpriteRenderer>()) r->color.a = tint.a * (1 - k);
}

void WoodEventImage::onDestroy() {
    // Only a fading picture is removed here; one meant to stay is just let go of.
    if (seconds > 0 && hasOwner())
        if (GameObject* made = running_.placed.get()) engine().destroy(*made);
    running_.placed.reset();
}

}  // namespace hm

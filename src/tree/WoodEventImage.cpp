#include "tree/WoodEventImage.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "tree/WoodImage.h"
#include "tree/WoodSystem.h"

namespace hm {

GameObject* WoodEventImage::choiceWoodImage() {
    woodSystem = woods ? woods->getComponent<WoodSystem>() : nullptr;
    if (!woodSystem || !imageParameterContainer) return nullptr;
    GameObject* t = nullptr;
    imageParameterContainer->tryGetObject("wood" + std::to_string(woodSystem->GetWoodsGraphic()), t);
    return t;
}

void WoodEventImage::SetWoodImage() {
    GameObject* t = choiceWoodImage();
    if (!t || !woods) return;
    transform = t;
    if (const WoodImage::Placement* p = WoodImage::placementFor(woodSystem->GetWoodsLevel()))
        t->transform().localScale = {p->s, p->s, 0};
    // The tree's picture stands where the last placement of the template put it.
    Vector3 at = gameObject().worldPosition();
    if (alongTree) at = at + t->worldPosition();
    GameObject& made = engine().instantiate(*t, at, woods.get());
    placed_ = &made;
    from_ = made.transform().localPosition;
    scale_ = made.transform().localScale;
    elapsed_ = 0;
    if (auto* r = made.getComponent<SpriteRenderer>()) r->color = r->color * tint;
}

void WoodEventImage::update() {
    GameObject* made = placed_.get();
    if (!made || seconds <= 0) return;
    elapsed_ += engine().deltaTime();
    const float k = float(std::min(1.0, elapsed_ / double(seconds)));
    if (k >= 1) {
        engine().destroy(*made);
        placed_.reset();
        return;
    }
    // Eased out: quick at first, settling as it fades.
    const float e = 1 - (1 - k) * (1 - k);
    Transform& t = made->transform();
    const float s = 1 + (grow - 1) * e;
    t.localScale = {scale_.x * s, scale_.y * s, scale_.z};
    t.localPosition = {from_.x, from_.y + rise * e, from_.z};
    if (auto* r = made->getComponent<SpriteRenderer>()) r->color.a = tint.a * (1 - k);
}

void WoodEventImage::onDestroy() {
    if (seconds > 0 && hasOwner())
        if (GameObject* made = placed_.get()) engine().destroy(*made);
    placed_.reset();
}

}  // namespace hm

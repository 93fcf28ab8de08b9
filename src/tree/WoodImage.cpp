/*
 * Clones the tree's picture under the tree object and shows the level and hit points. WoodSystem's
 * graphic number picks the picture and its level sets the place and size. The texts and slider
 * read the object container instead, so new values must be published there before SetWoodUI runs.
 */
#include "tree/WoodImage.h"
#include "state/ObjectParameters.h"

#include <string>

#include "platform/core/Engine.h"
#include "tree/WoodSystem.h"

namespace hm {

namespace {

constexpr const char* kHologramClass = "SpriteHologram";

// Indexed by level minus one: level 3 reads entry 2, so its picture stands at (0, 0.29) at scale
// 1.
constexpr WoodImage::Placement kPlacements[10] = {
    {0, 0, 0.3f},     {0, 0, 0.5f},     {0, 0.29f, 1},     {0, 0.75f, 1.3f},  {0.06f, 0.72f, 1},
    {0.2f, 1.0f, 1.3f}, {0.22f, 1.5f, 1.5f}, {-0.43f, 1.6f, 1.3f}, {-0.43f, 1.6f, 1.5f}, {0.14f, 2.0f, 1},
};

}  // namespace

const WoodImage::Placement* WoodImage::placementFor(int level) {
    return level >= 1 && level <= 10 ? &kPlacements[level - 1] : nullptr;
}

Component* findHologram(GameObject& picture) {
    Component* found = nullptr;
    picture.forEachInTree([&](GameObject& o) {
        for (auto& c : o.components())
            if (!found && std::string(c->className()) == kHologramClass) found = c.get();
    });
    return found;
}

void WoodImage::start() {
    SetWoodImage();
    SetWoodUI();
}

GameObject* WoodImage::choiceWoodImage() {
    // Looked up afresh on each call; GetWoodImage relies on a non-null result meaning that
    // woodSystem is set.
    woodSystem = woods ? woods->getComponent<WoodSystem>() : nullptr;
    if (!woodSystem || !imageParameterContainer) return nullptr;
    const int g = woodSystem->GetWoodsGraphic();
    GameObject* t = nullptr;
    imageParameterContainer->tryGetObject("wood" + std::to_string(g), t);
    return t;
}

GameObject* WoodImage::GetWoodImage() {
    GameObject* t = choiceWoodImage();
    if (!t) return nullptr;
    const int level = woodSystem->GetWoodsLevel();
    transform = t;
    // This moves and scales the container's own object, before SetWoodImage clones it. Outside
    // levels 1 to 10 it stays as it was.
    if (const Placement* p = placementFor(level)) {
        t->setWorldPosition({p->x, p->y, 0});
        t->transform().localScale = {p->s, p->s, 0};
    }
    return t;
}

// Adds a picture and removes none: WoodLevelUP destroys the tree's children first, or the old
// picture would remain beside the new.
void WoodImage::SetWoodImage() {
    GameObject* t = GetWoodImage();
    if (!t || !woods) return;
    GameObject& picture = engine().instantiate(*t, t->worldPosition(), woods.get());
    hologram = findHologram(picture);
    hologramParameter.set(hologram.get());
}

void WoodImage::SetWoodUI() {
    int level = 0, hp = 0, next = 0;
    if (ParameterContainer* p = objectParameterContainer.get()) {
        p->tryGetInt(ObjectParameters::WoodsLevel, level);
        p->tryGetInt(ObjectParameters::woodHP, hp);
        p->tryGetInt(ObjectParameters::WoodNextValue, next);
    }
    if (LevelText) LevelText->setText(std::to_string(level));
    if (HpText) HpText->setText(std::to_string(hp));
    if (HpMaxText) HpMaxText->setText("/" + std::to_string(next));
    if (HpSlider) {
        HpSlider->setValue(float(hp));
        HpSlider->setMaxValue(float(next));
    }
}

}  // namespace hm

#include "tree/WoodEventImage.h"

#include <string>

#include "platform/Engine.h"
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
    engine().instantiate(*t, gameObject().worldPosition(), woods.get());
}

}  // namespace hm

#include "tree/SeedImageShow.h"

namespace hm {

void SeedImageShow::onStateBegin() {
    GameObject* image = nullptr;
    if (hm::ParameterContainer* p = ParameterContainer.get()) p->tryGetObject("Image", image);
    SpriteRenderer* picture = image ? image->getComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !picture) return;
    renderer->sprite = picture->sprite;
    renderer->color = picture->color;
}

}  // namespace hm

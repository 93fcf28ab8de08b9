#include "glue/LoadSpriteForAddressble.h"

#include "glue/SpriteCalls.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace hm {

void LoadSpriteForAddressble::start() {
    spriteRenderer = gameObject().getComponent<SpriteRenderer>();
    pending_ = LoadSprite(assetReference);
}

std::shared_ptr<SpriteRequest> LoadSpriteForAddressble::LoadSprite(const AssetReference& reference) {
    return requestSprite(*this, reference);
}

void LoadSpriteForAddressble::update() {
    if (pending_ && pending_->poll(engine().frameCount())) arrive();
}

void LoadSpriteForAddressble::arrive() {
    auto request = std::move(pending_);
    pending_.reset();
    if (request->failed()) {
        // The load itself failed: the routine ends without touching the renderer.
        engine().log().error(request->error());
        return;
    }
    sprite = request->result();
    if (!sprite) engine().log().error("リファレンスがないよ");
    if (auto* r = spriteRenderer.get()) r->sprite = sprite.value_or(Sprite{});
}

void LoadSpriteForAddressble::onDestroy() {
    if (!sprite) return;
    if (auto* loader = engine().service<SpriteAddressLoader>()) loader->release(*sprite);
    sprite.reset();
}

}  // namespace hm

/*
 * Requests a sprite at start, polls the request each frame, and hands the result to the renderer
 * found at start. The sprite is kept until destruction, because the loader needs it back for the
 * release.
 */
#include "glue/LoadSpriteForAddressble.h"

#include "glue/SpriteCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

void LoadSpriteForAddressble::start() {
    running_.spriteRenderer = gameObject().getComponent<SpriteRenderer>();
    running_.pending = LoadSprite(assetReference);
}

std::shared_ptr<SpriteRequest> LoadSpriteForAddressble::LoadSprite(const AssetReference& reference) {
    return requestSprite(*this, reference);
}

void LoadSpriteForAddressble::update() {
    if (running_.pending && running_.pending->poll(engine().frameCount())) arrive();
}

void LoadSpriteForAddressble::arrive() {
    // Taking the request out first ends the polling and waiting(), on the failure path too.
    auto request = std::move(running_.pending);
    running_.pending.reset();
    if (request->failed()) {
        // The load itself failed: the routine ends without touching the renderer.
        engine().log().error(request->error());
        return;
    }
    running_.sprite = request->result();
    if (!running_.sprite) engine().log().error("リファレンスがないよ");
    // An empty result still reaches the renderer, as a default Sprite.
    if (auto* r = running_.spriteRenderer.get()) r->sprite = running_.sprite.value_or(Sprite{});
}

void LoadSpriteForAddressble::onDestroy() {
    if (!running_.sprite) return;
    if (auto* loader = engine().service<SpriteAddressLoader>()) loader->release(*running_.sprite);
    // Cleared so that a second call cannot release the same sprite twice.
    running_.sprite.reset();
}

}  // namespace hm

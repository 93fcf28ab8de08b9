#include "glue/FlowAddressSprite.h"

#include "glue/SpriteCalls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

void FlowAddressSprite::start() { running_.pending = LoadSprite(assetReference); }

std::shared_ptr<SpriteRequest> FlowAddressSprite::LoadSprite(const AssetReference& reference) {
    return requestSprite(*this, reference);
}

void FlowAddressSprite::update() {
    if (!running_.pending || !running_.pending->poll(engine().frameCount())) return;
    // No test for none and no log line here: whatever arrived is what the command will set.
    if (running_.pending->failed()) engine().log().error(running_.pending->error());
    running_.sprite = running_.pending->result();
    running_.pending.reset();
}

void FlowAddressSprite::onEnter() {
    if (auto* r = spriteRenderer.get()) r->sprite = running_.sprite.value_or(Sprite{});
    continueFlow();
}

}  // namespace hm

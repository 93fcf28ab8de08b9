#include "glue/FlowAddressSprite.h"

#include "glue/SpriteCalls.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace hm {

void FlowAddressSprite::start() { pending_ = LoadSprite(assetReference); }

std::shared_ptr<SpriteRequest> FlowAddressSprite::LoadSprite(const AssetReference& reference) {
    return requestSprite(*this, reference);
}

void FlowAddressSprite::update() {
    if (!pending_ || !pending_->poll(engine().frameCount())) return;
    // No test for none and no log line here: whatever arrived is what the command will set.
    if (pending_->failed()) engine().log().error(pending_->error());
    sprite = pending_->result();
    pending_.reset();
}

void FlowAddressSprite::onEnter() {
    if (auto* r = spriteRenderer.get()) r->sprite = sprite.value_or(Sprite{});
    continueFlow();
}

}  // namespace hm

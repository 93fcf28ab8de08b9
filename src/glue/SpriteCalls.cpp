/*
 * Passes a sprite request to the engine's loader, together with the current frame count. Without a
 * loader it logs the requester's class and object path and returns null, so callers must check the
 * result.
 */
#include "glue/SpriteCalls.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

std::shared_ptr<SpriteRequest> requestSprite(const Component& requester, const AssetReference& reference) {
    Engine& engine = requester.engine();
    auto* loader = engine.service<SpriteAddressLoader>();
    if (!loader) {
        engine.log().error(std::string(requester.className()) + " on " + requester.gameObject().path() +
                           ": no sprite loader");
        return nullptr;
    }
    return loader->loadSprite(reference.address, engine.frameCount());
}

}  // namespace hm

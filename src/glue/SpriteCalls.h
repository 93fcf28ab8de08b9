// The sprite request that a component and a flowchart command share.
#pragma once
#include <memory>

#include "platform/basics/AssetReference.h"
#include "platform/draw/SpriteAddressLoader.h"

namespace hm {

class Component;

// Asks the sprite loader for the sprite at the reference's address; none, and an error naming the
// requester, when the engine has no loader.
std::shared_ptr<SpriteRequest> requestSprite(const Component& requester, const AssetReference& reference);

}  // namespace hm

// Gives the sprite renderer of its own object a sprite loaded by address, and releases the sprite when
// the object is destroyed.
#pragma once
#include <memory>
#include <optional>

#include "platform/AssetReference.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteAddressLoader.h"
#include "platform/SpriteRenderer.h"

namespace hm {

class LoadSpriteForAddressble : public Component {
    HM_CLASS(LoadSpriteForAddressble)
public:
    AssetReference assetReference;
    template <class F> void fields(F& f) { f("assetReference", assetReference); }

    LoadSpriteForAddressble() = default;
    // A clone loads its own sprite.
    LoadSpriteForAddressble(const LoadSpriteForAddressble& other) : Component(other), assetReference(other.assetReference) {}

    void start() override;
    void update() override;
    void onDestroy() override;

    // Starts the load; the result is taken in a later frame.
    std::shared_ptr<SpriteRequest> LoadSprite(const AssetReference& reference);
    const std::optional<Sprite>& loadedSprite() const { return sprite; }
    bool waiting() const { return pending_ != nullptr; }

private:
    void arrive();

    Ref<SpriteRenderer> spriteRenderer;
    std::optional<Sprite> sprite;
    std::shared_ptr<SpriteRequest> pending_;
};

}  // namespace hm

// Gives the sprite renderer of its own object a sprite loaded by address, and releases the sprite when
// the object is destroyed.
#pragma once
#include <memory>
#include <optional>

#include "platform/basics/AssetReference.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {

class LoadSpriteForAddressble : public Component {
    HM_CLASS(LoadSpriteForAddressble)
public:
    AssetReference assetReference;
    template <class F> void fields(F& f) {
        f("assetReference", assetReference, "the address of the picture put on this object's sprite renderer");
    }

    void start() override;
    void update() override;
    void onDestroy() override;

    // Starts the load; the result is taken in a later frame.
    std::shared_ptr<SpriteRequest> LoadSprite(const AssetReference& reference);
    const std::optional<Sprite>& loadedSprite() const { return running_.sprite; }
    bool waiting() const { return running_.pending != nullptr; }

private:
    void arrive();

    // A clone loads its own sprite, for the renderer of its own object.
    struct Running {
        Ref<SpriteRenderer> spriteRenderer;
        std::optional<Sprite> sprite;
        std::shared_ptr<SpriteRequest> pending;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

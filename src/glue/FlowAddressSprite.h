// A flowchart command: loads a sprite by address when its flowchart's object starts, and puts whatever
// has arrived by then on a sprite renderer when it runs. It never waits and never releases the sprite.
#pragma once
#include <memory>
#include <optional>

#include "platform/basics/AssetReference.h"
#include "platform/core/Ref.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowAddressSprite : public Command {
    HM_CLASS(FlowAddressSprite)
public:
    Ref<SpriteRenderer> spriteRenderer;
    AssetReference assetReference;
    template <class F> void fields(F& f) {
        f("spriteRenderer", spriteRenderer, "the sprite renderer that gets the picture");
        f("assetReference", assetReference, "the picture's address, loaded when the flowchart starts");
    }

    // Its start routine runs with its object's start, like any scene component's, to wait for the load.
    bool runsInFrameLoop() const override { return true; }
    void start() override;
    void update() override;
    void onEnter() override;

    std::shared_ptr<SpriteRequest> LoadSprite(const AssetReference& reference);
    const std::optional<Sprite>& loadedSprite() const { return running_.sprite; }

private:
    // A clone loads its own sprite.
    struct Running {
        std::optional<Sprite> sprite;
        std::shared_ptr<SpriteRequest> pending;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

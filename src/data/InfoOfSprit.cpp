/*
 * The spirit counterpart of the creature lookup: column getters share row(), while pictures come
 * straight from SpritesList.
 */
#include "data/InfoOfSprit.h"

namespace hm {

const SpritsData& InfoOfSprit::row() {
    script = MasterDataImporter::From(impoter);
    // Without a registry the lookup is passed null, just as for an unknown id.
    return rowOrEmpty(script ? script->GetSprits(ItemID) : nullptr);
}

Sprite InfoOfSprit::ItemIcon() const { return GetSprite(ItemID); }

std::string InfoOfSprit::ItemName() { return row().Name(); }

std::string InfoOfSprit::ItemInfo() { return row().Information(); }

std::string InfoOfSprit::ItemFlavor() { return row().Flavor(); }

std::string InfoOfSprit::ItemCharacter() { return row().Character(); }

// Uses searchID, not ItemID, and needs no registry.
Sprite InfoOfSprit::GetSprite(int searchID) const {
    hm::SpritesList* sprites = SpritesList.get();
    return sprites ? sprites->Find(searchID) : Sprite{};
}

}  // namespace hm

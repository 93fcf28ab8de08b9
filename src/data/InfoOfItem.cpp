/*
 * Each text or number getter goes through row(), which finds the registry and then the creature by
 * ItemID. Pictures bypass the tables and need only SpritesList.
 */
#include "data/InfoOfItem.h"

namespace hm {

const tentaclesData& InfoOfItem::row() {
    script = MasterDataImporter::From(impoter);
    // A missing registry is treated like a missing row, so the getters need no null checks.
    return rowOrEmpty(script ? script->Gettentacles(ItemID) : nullptr);
}

std::string InfoOfItem::ItemKind() { return row().Type(); }

std::string InfoOfItem::ItemColor() { return row().Color(); }

int InfoOfItem::ItemRare() { return row().Rare(); }

Sprite InfoOfItem::ItemIcon() const { return GetSprite(ItemID); }

std::string InfoOfItem::ItemName() { return row().Name(); }

std::string InfoOfItem::ItemInfo() { return row().Information(); }

std::string InfoOfItem::ItemFlavor() { return row().Folver(); }

Sprite InfoOfItem::GetSprite(int searchID) const {
    hm::SpritesList* sprites = SpritesList.get();
    return sprites ? sprites->Find(searchID) : Sprite{};
}

}  // namespace hm

/*
 * Gives one spirit's texts and picture. The text getters call row(), which fetches the registry
 * into script and finds the row, and then translated, which asks the same registry for the cell in
 * the chosen language. The icon comes from SpritesList and needs no registry.
 */
#include "data/InfoOfSprit.h"

namespace hm {

// The table's Japanese cell, or its translation in the registry's language. row() has fetched script.
std::string InfoOfSprit::translated(const char* column, const std::string& japanese) const {
    return script ? script->Translated("Sprits", ItemID, column, japanese) : japanese;
}

const SpritsData& InfoOfSprit::row() {
    script = MasterDataImporter::From(impoter);
    // Without a registry the lookup is skipped and rowOrEmpty gets null, as it does for an id with
    // no row.
    return rowOrEmpty(script ? script->GetSprits(ItemID) : nullptr);
}

Sprite InfoOfSprit::ItemIcon() const { return GetSprite(ItemID); }

std::string InfoOfSprit::ItemName() { return translated("name", row().Name()); }

std::string InfoOfSprit::ItemInfo() { return translated("information", row().Information()); }

std::string InfoOfSprit::ItemFlavor() { return translated("flavor", row().Flavor()); }

std::string InfoOfSprit::ItemCharacter() { return translated("character", row().Character()); }

Sprite InfoOfSprit::GetSprite(int searchID) const {
    hm::SpritesList* sprites = SpritesList.get();
    return sprites ? sprites->Find(searchID) : Sprite{};
}

}  // namespace hm

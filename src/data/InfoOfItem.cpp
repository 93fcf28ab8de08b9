/*
 * Gives one creature's columns as text, number or picture. Each column getter goes through row(),
 * which finds the registry through impoter, keeps it in script and looks the row up; the text
 * getters then ask that same registry for the cell in the chosen language. The icon needs only
 * SpritesList.
 */
#include "data/InfoOfItem.h"

namespace hm {

// The table's Japanese cell, or its translation in the registry's language. row() has fetched script.
std::string InfoOfItem::translated(const char* column, const std::string& japanese) const {
    return script ? script->Translated("tentacles", ItemID, column, japanese) : japanese;
}

const tentaclesData& InfoOfItem::row() {
    script = MasterDataImporter::From(impoter);
    return rowOrEmpty(script ? script->Gettentacles(ItemID) : nullptr);
}

std::string InfoOfItem::ItemKind() { return row().Type(); }

std::string InfoOfItem::ItemColor() { return row().Color(); }

int InfoOfItem::ItemRare() { return row().Rare(); }

Sprite InfoOfItem::ItemIcon() const { return GetSprite(ItemID); }

// row() runs while the argument is being worked out, so script is already set when translated
// starts to read it.
std::string InfoOfItem::ItemName() { return translated("name", row().Name()); }

std::string InfoOfItem::ItemInfo() { return translated("information", row().Information()); }

// The key has to match the column name in the translation rows letter for letter; one that matches
// none gives back the Japanese cell.
std::string InfoOfItem::ItemFlavor() { return translated("folver", row().Folver()); }

Sprite InfoOfItem::GetSprite(int searchID) const {
    hm::SpritesList* sprites = SpritesList.get();
    return sprites ? sprites->Find(searchID) : Sprite{};
}

}  // namespace hm

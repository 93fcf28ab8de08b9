// One creature's columns, icon and texts. Made for one use: set ItemID, impoter (and SpritesList for
// icons), then call; each call looks the row up afresh. An id with no row answers empty text and 0.
#pragma once
#include <string>

#include "data/MasterDataImporter.h"
#include "data/SpritesList.h"

namespace hm {

class InfoOfItem {
public:
    int ItemID = 0;
    Ref<hm::SpritesList> SpritesList;
    GameObjectRef impoter;

    std::string ItemKind();
    std::string ItemColor();
    int ItemRare();
    Sprite ItemIcon() const;
    std::string ItemName();
    std::string ItemInfo();
    std::string ItemFlavor();
    // The sprite of searchID in SpritesList; an empty sprite when the map has none.
    Sprite GetSprite(int searchID) const;

private:
    std::string translated(const char* column, const std::string& japanese) const;
    const tentaclesData& row();
    Ref<MasterDataImporter> script;
};

}  // namespace hm

// One spirit's columns and icon. Made for one use: set ItemID, impoter (and SpritesList for icons), call.
#pragma once
#include <string>

#include "data/MasterDataImporter.h"
#include "data/SpritesList.h"

namespace hm {

class InfoOfSprit {
public:
    int ItemID = 0;
    GameObjectRef impoter;

    Sprite ItemIcon() const;
    std::string ItemName();
    std::string ItemInfo();
    std::string ItemFlavor();
    std::string ItemCharacter();
    Sprite GetSprite(int searchID) const;

private:
    std::string translated(const char* column, const std::string& japanese) const;
    const SpritsData& row();
    Ref<MasterDataImporter> script;

public:
    Ref<hm::SpritesList> SpritesList;
};

}  // namespace hm

#include "data/InfoOfItem.h"

namespace hm {

const tentaclesData* InfoOfItem::row() {
    script = MasterDataImporter::From(impoter);
    return script ? script->Gettentacles(ItemID) : nullptr;
}

std::string InfoOfItem::ItemKind() {
    const tentaclesData* r = row();
    return r ? r->Type() : std::string();
}

std::string InfoOfItem::ItemColor() {
    const tentaclesData* r = row();
    return r ? r->Color() : std::string();
}

int InfoOfItem::ItemRare() {
    const tentaclesData* r = row();
    return r ? r->Rare() : 0;
}

Sprite InfoOfItem::ItemIcon() const { return GetSprite(ItemID); }

std::string InfoOfItem::ItemName() {
    const tentaclesData* r = row();
    return r ? r->Name() : std::string();
}

std::string InfoOfItem::ItemInfo() {
    const tentaclesData* r = row();
    return r ? r->Information() : std::string();
}

std::string InfoOfItem::ItemFlavor() {
    const tentaclesData* r = row();
    return r ? r->Folver() : std::string();
}

Sprite InfoOfItem::GetSprite(int searchID) const {
    hm::SpritesList* sprites = SpritesList.get();
    return sprites ? sprites->Find(searchID) : Sprite{};
}

}  // namespace hm

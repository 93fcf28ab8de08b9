#include "data/InfoOfSprit.h"

namespace hm {

const SpritsData* InfoOfSprit::row() {
    script = MasterDataImporter::From(impoter);
    return script ? script->GetSprits(ItemID) : nullptr;
}

Sprite InfoOfSprit::ItemIcon() const { return GetSprite(ItemID); }

std::string InfoOfSprit::ItemName() {
    const SpritsData* r = row();
    return r ? r->Name() : std::string();
}

std::string InfoOfSprit::ItemInfo() {
    const SpritsData* r = row();
    return r ? r->Information() : std::string();
}

std::string InfoOfSprit::ItemFlavor() {
    const SpritsData* r = row();
    return r ? r->Flavor() : std::string();
}

std::string InfoOfSprit::ItemCharacter() {
    const SpritsData* r = row();
    return r ? r->Character() : std::string();
}

Sprite InfoOfSprit::GetSprite(int searchID) const {
    hm::SpritesList* sprites = SpritesList.get();
    return sprites ? sprites->Find(searchID) : Sprite{};
}

}  // namespace hm

#include "collection/ScrollContentsSeed.h"
#include "state/TentacleParameters.h"

#include "collection/ConporsionSystem.h"
#include "collection/ListEntries.h"
#include "data/DisplayWord.h"
#include "data/MasterDataImporter.h"
#include "data/InfoOfItem.h"
#include "data/TypeChangeToText.h"

namespace hm {

void ScrollContentsSeed::onStateBegin() {
    GameObject* parent = parentcon.get();
    ListEntries::destroyChildren(engine(), parent);
    SeedItemID = ItemIDParameter.value();
    InfoOfItem seed;
    seed.ItemID = SeedItemID;
    seed.impoter = impoter;
    const std::string seedFamily = seed.ItemKind();
    TypeChangeToText family;
    family.kindItem = seedFamily;
    if (auto* t = Textkind.get()) t->setText(DisplayWord::Of(MasterDataImporter::From(impoter), family.TypeText()));

    GetItemID = 0;
    for (int n = 1; n < Maxcon; ++n) {
        itemNumber = 0;
        if (hm::ParameterContainer* counts = ParameterContainer.get()) counts->tryGetInt(std::string(TentacleParameters::ItemPrefix) + std::to_string(n), itemNumber);
        InfoOfItem item;
        item.ItemID = n;
        item.impoter = impoter;
        item.SpritesList = SpritesTentacleList;
        // Only a pair that synthesis combines is offered: a creature of the seed's own family, a creature
        // of a combined family, or any creature for a seed of a combined family would be fed for nothing.
        if (ConporsionSystem::ResultFamily(seedFamily, item.ItemKind()).empty() || itemNumber < 1) continue;
        Itemicon = item.GetSprite(n);
        if (auto* img = targetimage.get()) img->sprite = Itemicon;
        GameObject* entry = ListEntries::cloneUnder(engine(), conTemplate.get(), parent);
        if (!entry) continue;
        entry->setName(std::to_string(n));
        if (GetItemID == 0) {
            GetItemID = n;
            UIParameter.set(n);
        }
    }
    if (GetItemID == 0) {
        UIParameter.set(0);
        ListEntries::cloneUnder(engine(), NoItem.get(), parent);
    }
}

}  // namespace hm

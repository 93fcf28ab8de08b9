/*
 * Fetches the one text of a spirit that SetSprits selects and puts it on the rich label found
 * through ParentObject and UIname.
 */
#include "collection/SetSpritDataBase.h"

#include "collection/ListEntries.h"
#include "data/InfoOfSprit.h"
#include "platform/draw/RichText.h"

namespace hm {

void SetSpritDataBase::onStateBegin() {
    InfoOfSprit sprit;
    sprit.ItemID = flexibleInt.value();
    sprit.impoter = impoter;
    switch (SetSprits) {
        case setSprits::名前: ItemInfo = sprit.ItemName(); break;
        case setSprits::info: ItemInfo = sprit.ItemInfo(); break;
        case setSprits::フレーバー: ItemInfo = sprit.ItemFlavor(); break;
    }
    // ItemInfo keeps the text even when no such label is found.
    if (auto* label = ListEntries::partOf<RichText>(ParentObject.get(), UIname)) label->setText(ItemInfo);
}

}  // namespace hm

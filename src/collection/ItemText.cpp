/*
 * Looks up one field of the creature with the given id and puts it on the named child of the
 * parent object. The chosen field fills either ItemInfo with text or ItemImage with a picture, and
 * Icon and Sprite record which component takes it. The target is tested only after that, so the
 * working fields are refreshed even when there is no child to show them.
 */
#include "collection/ItemText.h"

#include "collection/CheckHadItem.h"
#include "data/DisplayWord.h"
#include "data/MasterDataImporter.h"
#include "data/ColorChangeToText.h"
#include "data/InfoOfItem.h"
#include "data/RareChengeToStar.h"
#include "data/TypeChangeToText.h"
#include "platform/draw/Image.h"
#include "platform/draw/RichText.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {

void ItemText::onStateBegin() {
    const int id = intParameter.value();
    GameObject* parent = ParentObject.get();
    GameObject* target = parent ? parent->findChild(UIname) : nullptr;
    // Cleared on each run because only the picture cases raise them; a flag left from an earlier
    // run would send a text field down a picture branch.
    Icon = false;
    Sprite = false;

    InfoOfItem item;
    item.ItemID = id;
    item.impoter = impoter;
    item.SpritesList = SpritesTentacleList;
    switch (SetContents) {
        case setContents::名前: ItemInfo = item.ItemName(); break;
        case setContents::色: {
            ColorChangeToText colour;
            colour.Itemcolor = item.ItemColor();
            ItemInfo = DisplayWord::Of(MasterDataImporter::From(impoter), colour.ColorText());
            break;
        }
        case setContents::種族: {
            TypeChangeToText family;
            family.kindItem = item.ItemKind();
            ItemInfo = DisplayWord::Of(MasterDataImporter::From(impoter), family.TypeText());
            break;
        }
        case setContents::レア度: {
            RareChengeToStar stars;
            stars.Itemrate = item.ItemRare();
            ItemInfo = stars.Rarestar();
            break;
        }
        case setContents::保持数: {
            // Read from the container, not from the creature's own data: keyword Item and id 12
            // read Item12, and an absent count shows 0.
            ItemInfo = std::to_string(checkHadInt(ParameterContainer, keyword, id));
            break;
        }
        case setContents::情報: ItemInfo = item.ItemInfo(); break;
        case setContents::Image:
            ItemImage = item.GetSprite(id);
            Icon = true;
            break;
        case setContents::Sprite:
            ItemImage = item.GetSprite(id);
            Sprite = true;
            break;
    }
    if (!target) return;
    // A child lacking the component its branch asks for is left as it is, with no fallback to
    // another kind.
    if (Icon) {
        if (auto* img = target->getComponent<Image>()) img->sprite = ItemImage;
    } else if (Sprite) {
        if (auto* renderer = target->getComponent<SpriteRenderer>()) renderer->sprite = ItemImage;
    } else if (auto* label = target->getComponent<RichText>()) {
        label->setText(ItemInfo);
    }
}

}  // namespace hm

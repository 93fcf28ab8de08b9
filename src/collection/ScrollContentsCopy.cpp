/*
 * Rebuilds the stock list each time the command is entered. The labels and picture are found once
 * on one shared object, overwritten for each id and then cloned, so an entry shows what they held
 * at the moment of its cloning.
 */
#include "collection/ScrollContentsCopy.h"

#include "collection/CheckHadItem.h"
#include "collection/ListEntries.h"
#include "data/ColorChangeToText.h"
#include "data/InfoOfItem.h"
#include "data/RareChengeToStar.h"

namespace hm {

void ScrollContentsCopy::onEnter() {
    DestroyContents();
    GameObject* labels = ParentSceneObject.get();
    Textname = ListEntries::partOf<RichText>(labels, "Textname");
    Textnamber = ListEntries::partOf<RichText>(labels, "Textnamber");
    Textrate = ListEntries::partOf<RichText>(labels, "Textrare");
    Textcolor = ListEntries::partOf<RichText>(labels, "Textcolor");
    targetimage = ListEntries::partOf<Image>(labels, "Image");
    // With Maxcon 4 the ids tried are 1, 2 and 3; with 1 or less the list stays empty.
    for (int n = 1; n < Maxcon; ++n) {
        ContentsNumber = n;
        ContentsInt = checkHadInt(ParameterContainer, keyword, n);

        InfoOfItem info;
        info.ItemID = n;
        info.impoter = impoter;
        info.SpritesList = SpritesTentacleList;
        RareChengeToStar stars;
        stars.Itemrate = info.ItemRare();
        ColorChangeToText colour;
        colour.Itemcolor = info.ItemColor();
        // The labels are written for every id, and an entry cloned from them only for one held.
        if (auto* t = Textname.get()) t->setText(info.ItemName());
        if (auto* t = Textnamber.get()) t->setText(std::to_string(ContentsInt));
        if (auto* t = Textrate.get()) t->setText(stars.Rarestar());
        if (auto* t = Textcolor.get()) t->setText(colour.ColorText());
        if (auto* i = targetimage.get()) i->sprite = info.GetSprite(n);
        if (ContentsInt > 0) {
            // Has to come after the label writes, or the entry would carry the previous id's
            // texts.
            CreatCon();
            // The clone is named by its id, so creature 12 becomes "12".
            if (GameObject* entry = Contents.get()) entry->setName(std::to_string(n));
        }
    }
    continueFlow();
}

}  // namespace hm

/*
 * Fills a page in one pass when the state begins: the id from the graph is read first, then
 * SetItem decides whether a spirit or a creature lookup object supplies the texts and picture. The
 * lookup objects are local and made anew for each page, so nothing of an earlier row is carried
 * over in them.
 */
#include "collection/shokuDictionary.h"

#include "collection/CheckHadItem.h"
#include "data/DisplayWord.h"
#include "data/MasterDataImporter.h"
#include "data/ColorChangeToText.h"
#include "data/InfoOfItem.h"
#include "data/InfoOfSprit.h"
#include "data/RareChengeToStar.h"

namespace hm {

namespace {
// An unset label is skipped, so a page can do without some of them.
template <class T>
void show(const Ref<T>& label, const std::string& text) {
    if (T* t = label.get()) t->setText(text);
}
}  // namespace

void shokuDictionary::onStateBegin() {
    ContentsNumber = intParameter.value();
    keyword = keywordOf(SetItem);
    // The keyword and id have to be set by now, since both are passed on here.
    ContentsInt = checkHadInt(ParameterContainer, keyword, ContentsNumber);

    if (SetItem == setItem::式神) {
        // A spirit has no count, colour or rarity on its page: those labels keep what they showed.
        InfoOfSprit sprit;
        sprit.ItemID = ContentsNumber;
        sprit.impoter = impoter;
        sprit.SpritesList = SpriteSpritList;
        show(Textname, sprit.ItemName());
        show(Textinfo, sprit.ItemInfo());
        show(Textflavor, sprit.ItemFlavor());
        if (auto* img = targetimage.get()) img->sprite = sprit.GetSprite(ContentsNumber);
        return;
    }
    InfoOfItem item;
    item.ItemID = ContentsNumber;
    item.impoter = impoter;
    item.SpritesList = SpritesTentacleList;
    show(Textname, item.ItemName());
    show(Textnamber, std::to_string(ContentsInt));
    show(Textinfo, item.ItemInfo());
    show(Textflavor, item.ItemFlavor());
    if (auto* img = targetimage.get()) img->sprite = item.GetSprite(ContentsNumber);
    ColorChangeToText colour;
    colour.Itemcolor = item.ItemColor();
    // Two steps: the code "rare" first becomes 黒白, then DisplayWord looks that word up for the
    // player's language.
    show(Textcolor, DisplayWord::Of(MasterDataImporter::From(impoter), colour.ColorText()));
    RareChengeToStar stars;
    stars.Itemrate = item.ItemRare();
    show(Textrare, stars.Rarestar());
}

}  // namespace hm

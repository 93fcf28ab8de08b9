/*
 * Rebuilds the encyclopedia by cloning an entry first and then filling the parts found inside that
 * clone, so the template itself is never written to. The registered flag decides between real data
 * and placeholders, and SetItem decides which table and pictures supply that data.
 */
#include "collection/ZukanContentsCopy.h"

#include "collection/CheckHadItem.h"
#include "collection/ListEntries.h"
#include "data/InfoOfItem.h"
#include "data/InfoOfSprit.h"

namespace hm {

void ZukanContentsCopy::onEnter() {
    DestroyContents();
    for (int n = 1; n < Maxcon; ++n) {
        CreatCon();
        GameObject* entry = Contents.get();
        // Without a clone there is nothing to fill; leaving the loop still reaches continueFlow,
        // so the flowchart is not held up.
        if (!entry) break;
        entry->setName(std::to_string(n));
        Textname = ListEntries::partOf<TextComponent>(entry, objectname1);
        Textnamber = ListEntries::partOf<TextComponent>(entry, objectname2);
        Textsyogi = ListEntries::partOf<TextComponent>(entry, objectname3);
        targetimage = ListEntries::partOf<Image>(entry, objectname4);
        button = entry->findChild(objectname5);
        keyword = keywordOf(SetItem);
        ContentsNumber = n;

        // The same keyword and id serve both containers: for creature 12, Item12 is a flag here
        // and a count in itemParameterContainer.
        ContentsBool = checkHadBool(ParameterContainer, keyword, n);

        std::string name = "???";
        std::string count = "??";
        hm::Sprite picture = hatena;
        if (ContentsBool) {
            count = std::to_string(checkHadInt(itemParameterContainer, keyword, n));
            // Creatures and spirits answer the same two questions, each from its own table and sprites.
            auto nameAndPicture = [&](auto info, const Ref<SpritesList>& sprites) {
                info.ItemID = n;
                info.impoter = impoter;
                info.SpritesList = sprites;
                name = info.ItemName();
                picture = info.GetSprite(n);
            };
            // Any choice other than 触手 is treated as spirits.
            if (SetItem == setItem::触手) nameAndPicture(InfoOfItem{}, SpritesTentacleList);
            else nameAndPicture(InfoOfSprit{}, SpriteSpritList);
        }
        if (auto* t = Textname.get()) t->setText(name);
        // The number is shown even for an unregistered id, so gaps in the collection can be
        // recognised.
        if (auto* t = Textnamber.get()) t->setText(std::to_string(n));
        if (auto* t = Textsyogi.get()) t->setText(count);
        if (auto* i = targetimage.get()) i->sprite = picture;
        if (GameObject* b = button.get()) b->setActive(ContentsBool);
    }
    continueFlow();
}

}  // namespace hm

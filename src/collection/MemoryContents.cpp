/*
 * Rebuilds the log each time the state begins: old entries are marked for removal, then each
 * record is looked up, a template clone is made for it and the clone's parts are filled by name.
 * The working fields always point at the entry in hand.
 */
#include "collection/MemoryContents.h"

#include "collection/ListEntries.h"
#include "data/DisplayWord.h"
#include "data/MasterDataImporter.h"
#include "data/InfoOfItem.h"
#include "state/UserData.h"

namespace hm {

void MemoryContents::onStateBegin() {
    ListEntries::destroyChildren(engine(), ParentContents.get());
    Num = 1;
    // The list object itself, so the loop never reads past the records the holder has now.
    const auto records = UserData::listOfMemory(engine()).GetShokuMemorysList();
    // Both limits apply: with Max 20 and 3 records, 3 entries are made; with Max 0 or less, none.
    for (int i = 0; i < Max && size_t(i) < records->size(); ++i) {
        const ShokuMemory record = (*records)[size_t(i)];
        InfoOfItem shoku;
        shoku.ItemID = record.shokuID;
        shoku.impoter = impoter;
        shoku.SpritesList = SpriteSpritList;
        const std::string name = shoku.ItemName();
        const hm::Sprite picture = shoku.GetSprite(record.shokuID);
        // "None" is an interface word: a Chinese or English player reads it in that language.
        std::string gosei = DisplayWord::Of(MasterDataImporter::From(impoter), "なし");
        // An id of 0 means no creature was fed, so the default word stays and no name is looked
        // up.
        if (record.goseiID != 0) {
            InfoOfItem fed;
            fed.ItemID = record.goseiID;
            fed.impoter = impoter;
            gosei = fed.ItemName();
        }

        Contents = ListEntries::cloneUnder(engine(), TemplateContents.get(), ParentContents.get());
        GameObject* entry = Contents.get();
        // Without a template no later record could be shown either, so the loop ends here.
        if (!entry) break;
        // The object name counts from 0 and the number on screen from 1: the entry named 0 shows
        // 1.
        entry->setName(std::to_string(i));
        Textnamber = ListEntries::partOf<Label>(entry, objectname1);
        Textname = ListEntries::partOf<Label>(entry, objectname2);
        TextGoseiName = ListEntries::partOf<Label>(entry, objectname3);
        ImageShoku = ListEntries::partOf<Image>(entry, Imagename);
        if (auto* t = Textnamber.get()) t->setText(std::to_string(Num));
        if (auto* t = Textname.get()) t->setText(name);
        if (auto* t = TextGoseiName.get()) t->setText(gosei);
        if (auto* img = ImageShoku.get()) img->sprite = picture;
        ++Num;
    }
}

}  // namespace hm

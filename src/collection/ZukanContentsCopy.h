// The encyclopedia list: one entry per creature or spirit id, with placeholders until it is registered.
#pragma once
#include <string>

#include "collection/SuperClassDisplayList.h"
#include "collection/setItem.h"
#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/draw/Image.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/TextComponent.h"

namespace hm {

// Works as a graph command: onEnter does the listing. The members from ContentsNumber to keyword
// are working values for the entry in hand, so they describe one entry at a time and are not
// settings for the whole list.
class ZukanContentsCopy : public SuperClassDisplayList {
    HM_CLASS(ZukanContentsCopy)
public:
    // This choice must agree with the pictures and parameters used: keywordOf turns it into "Item"
    // or "Sprit" and sheetOf into "tentacles" or "Sprits". For 式神, the numbered parameter of id 3
    // is "Sprit3".
    setItem SetItem = setItem::触手;
    // Ids 1 to Maxcon - 1 are listed.
    int Maxcon = 0;
    // The registered flags, and the held counts.
    Ref<hm::ParameterContainer> ParameterContainer;
    // The type is written with hm:: because the member declared just above has the same name and
    // hides the type inside this class.
    Ref<hm::ParameterContainer> itemParameterContainer;
    GameObjectRef impoter;
    Ref<SpritesList> SpriteSpritList;
    Ref<SpritesList> SpritesTentacleList;
    int ContentsNumber = 0;
    bool ContentsBool = false;
    Ref<TextComponent> Textname;
    Ref<TextComponent> Textnamber;
    Ref<TextComponent> Textsyogi;
    Ref<Image> targetimage;
    GameObjectRef button;
    std::string keyword;
    // The entry's children: name text, number text, held-count text, image, button.
    std::string objectname1;
    std::string objectname2;
    std::string objectname3;
    std::string objectname4;
    std::string objectname5;

    template <class F> void fields(F& f) {
        // Hands the base class's fields to the same visitor; without this call the visitor would
        // see just the ones below.
        baseFields(f);
        f("SetItem", SetItem, "list creatures (触手) or spirits (式神)");
        // sheetOf runs when this line is reached, so SetItem has to be visited first for a loader
        // to have the chosen kind by now. The bound is one past the last id: 48 creatures give 49,
        // and the default 0 lists nothing.
        f("Maxcon", Maxcon, FieldKind::pastLastId(sheetOf(SetItem)), "ids 1 to Maxcon - 1 are listed");
        f("ParameterContainer", ParameterContainer, "the zukan container: registered flags");
        f("itemParameterContainer", itemParameterContainer, "the container of held counts");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("SpriteSpritList", SpriteSpritList, "the spirit pictures, by id");
        f("SpritesTentacleList", SpritesTentacleList, "the creature pictures, by id");
        f("ContentsNumber", ContentsNumber, "working: the id being listed");
        f("ContentsBool", ContentsBool, "working: whether it is registered");
        f("Textname", Textname, "working: the name text");
        f("Textnamber", Textnamber, "working: the number text");
        f("Textsyogi", Textsyogi, "working: the held-count text");
        f("targetimage", targetimage, "working: the picture");
        f("button", button, "working: the button, hidden while unregistered");
        f("keyword", keyword, "working: Item or Sprit, by SetItem");
        f("objectname1", objectname1, "the entry's child that shows the name");
        f("objectname2", objectname2, "the entry's child that shows the number");
        f("objectname3", objectname3, "the entry's child that shows the held count");
        f("objectname4", objectname4, "the entry's child that shows the picture");
        f("objectname5", objectname5, "the entry's button, hidden while unregistered");
    }

    void onEnter() override;
};

}  // namespace hm

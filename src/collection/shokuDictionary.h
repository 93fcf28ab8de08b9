// A whole creature or spirit page of the encyclopedia, for the id the graph passes on.
#pragma once
#include <string>

#include "collection/setItem.h"
#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// Fills one page when its graph state begins, where ZukanContentsCopy goes through a range of ids.
// One class serves both kinds of page, so some of the text targets below matter for creatures
// alone.
class shokuDictionary : public StateBehaviour {
    HM_CLASS(shokuDictionary)
public:
    // Decides which picture list applies and, through keywordOf, which family of numbered
    // parameters holds the count.
    setItem SetItem = setItem::触手;
    Ref<SpritesList> SpriteSpritList;
    Ref<SpritesList> SpritesTentacleList;
    GameObjectRef impoter;
    // The held counts.
    Ref<hm::ParameterContainer> ParameterContainer;
    // A reference to a graph parameter, not a fixed number, so the same page can show whichever id
    // the graph has stored there; ContentsNumber holds that id while the page is filled.
    IntParameterReference intParameter;
    Ref<RichText> Textname;
    Ref<Label> Textnamber;
    Ref<Label> Textcolor;
    Ref<Label> Textrare;
    Ref<RichText> Textinfo;
    Ref<Label> Textflavor;
    Ref<Image> targetimage;
    // Joined with the id it names the held count in ParameterContainer: creature 12 is "Item12".
    std::string keyword;
    int ContentsNumber = 0;
    int ContentsInt = 0;

    // The members go to the visitor by reference, so one list serves for reading and for writing
    // them. A member left out here would be unknown to the visitor.
    template <class F> void fields(F& f) {
        f("SetItem", SetItem, "a creature (触手) or a spirit (式神) page");
        f("SpriteSpritList", SpriteSpritList, "the spirit pictures, by id");
        f("SpritesTentacleList", SpritesTentacleList, "the creature pictures, by id");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("ParameterContainer", ParameterContainer, "the held counts");
        f("intParameter", intParameter, "the id shown");
        f("Textname", Textname, "shows the name");
        f("Textnamber", Textnamber, "shows the count held (creatures)");
        f("Textcolor", Textcolor, "shows the colour word (creatures)");
        f("Textrare", Textrare, "shows the rarity stars (creatures)");
        f("Textinfo", Textinfo, "shows the information text");
        f("Textflavor", Textflavor, "shows the flavour text");
        f("targetimage", targetimage, "shows the picture");
        f("keyword", keyword, "working: Item or Sprit, by SetItem");
        f("ContentsNumber", ContentsNumber, "working: the id shown");
        f("ContentsInt", ContentsInt, "working: its count");
    }

    void onStateBegin() override;
};

}  // namespace hm

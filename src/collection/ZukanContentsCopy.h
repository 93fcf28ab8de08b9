// The encyclopedia list: one entry per creature or spirit id, with placeholders until it is registered.
#pragma once
#include <string>

#include "collection/SuperClassDisplayList.h"
#include "collection/setItem.h"
#include "data/SpritesList.h"
#include "platform/Image.h"
#include "platform/ParameterContainer.h"
#include "platform/TextComponent.h"

namespace hm {

class ZukanContentsCopy : public SuperClassDisplayList {
    HM_CLASS(ZukanContentsCopy)
public:
    setItem SetItem = setItem::触手;
    // Ids 1 to Maxcon - 1 are listed.
    int Maxcon = 0;
    // The registered flags, and the held counts.
    Ref<hm::ParameterContainer> ParameterContainer;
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
        baseFields(f);
        f("SetItem", SetItem);
        f("Maxcon", Maxcon);
        f("ParameterContainer", ParameterContainer);
        f("itemParameterContainer", itemParameterContainer);
        f("impoter", impoter);
        f("SpriteSpritList", SpriteSpritList);
        f("SpritesTentacleList", SpritesTentacleList);
        f("ContentsNumber", ContentsNumber);
        f("ContentsBool", ContentsBool);
        f("Textname", Textname);
        f("Textnamber", Textnamber);
        f("Textsyogi", Textsyogi);
        f("targetimage", targetimage);
        f("button", button);
        f("keyword", keyword);
        f("objectname1", objectname1);
        f("objectname2", objectname2);
        f("objectname3", objectname3);
        f("objectname4", objectname4);
        f("objectname5", objectname5);
    }

    void onEnter() override;
};

}  // namespace hm

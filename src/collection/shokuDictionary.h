// A whole creature or spirit page of the encyclopedia, for the id the graph passes on.
#pragma once
#include <string>

#include "collection/setItem.h"
#include "data/SpritesList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ParameterContainer.h"
#include "platform/ParameterReference.h"
#include "platform/RichText.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class shokuDictionary : public StateBehaviour {
    HM_CLASS(shokuDictionary)
public:
    setItem SetItem = setItem::触手;
    Ref<SpritesList> SpriteSpritList;
    Ref<SpritesList> SpritesTentacleList;
    GameObjectRef impoter;
    // The held counts.
    Ref<hm::ParameterContainer> ParameterContainer;
    IntParameterReference intParameter;
    Ref<RichText> Textname;
    Ref<Label> Textnamber;
    Ref<Label> Textcolor;
    Ref<Label> Textrare;
    Ref<RichText> Textinfo;
    Ref<Label> Textflavor;
    Ref<Image> targetimage;
    std::string keyword;
    int ContentsNumber = 0;
    int ContentsInt = 0;

    template <class F> void fields(F& f) {
        f("SetItem", SetItem);
        f("SpriteSpritList", SpriteSpritList);
        f("SpritesTentacleList", SpritesTentacleList);
        f("impoter", impoter);
        f("ParameterContainer", ParameterContainer);
        f("intParameter", intParameter);
        f("Textname", Textname);
        f("Textnamber", Textnamber);
        f("Textcolor", Textcolor);
        f("Textrare", Textrare);
        f("Textinfo", Textinfo);
        f("Textflavor", Textflavor);
        f("targetimage", targetimage);
        f("keyword", keyword);
        f("ContentsNumber", ContentsNumber);
        f("ContentsInt", ContentsInt);
    }

    void onStateBegin() override;
};

}  // namespace hm

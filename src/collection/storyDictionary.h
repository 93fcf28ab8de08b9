// A story memory page: the chapter's picture, its spirit, and the memory's texts.
#pragma once

#include "data/SpritesList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/JapaneseLineBreaker.h"
#include "platform/Label.h"
#include "platform/ParameterReference.h"
#include "platform/RichText.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class storyDictionary : public StateBehaviour {
    HM_CLASS(storyDictionary)
public:
    Ref<SpritesList> SpriteStoryList;
    Ref<SpritesList> SpriteSpritList;
    GameObjectRef impoter;
    Ref<RichText> Textname;
    Ref<RichText> Textmemory;
    Ref<RichText> TextDay;
    Ref<Label> Textflavor;
    // Lays the flavour text out with Japanese line-break rules.
    Ref<JapaneseLineBreaker> lineBreaker;
    Ref<Image> targetimage;
    Ref<Image> targeticon;
    IntParameterReference intParameter;
    int ContentsNumber = 0;

    template <class F> void fields(F& f) {
        f("SpriteStoryList", SpriteStoryList);
        f("SpriteSpritList", SpriteSpritList);
        f("impoter", impoter);
        f("Textname", Textname);
        f("Textmemory", Textmemory);
        f("TextDay", TextDay);
        f("Textflavor", Textflavor);
        f("lineBreaker", lineBreaker);
        f("targetimage", targetimage);
        f("targeticon", targeticon);
        f("intParameter", intParameter);
        f("ContentsNumber", ContentsNumber);
    }

    void onStateBegin() override;
};

}  // namespace hm

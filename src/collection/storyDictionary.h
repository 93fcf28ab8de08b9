// A story memory page: the chapter's picture, its spirit, and the memory's texts.
#pragma once

#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"
#include "platform/draw/JapaneseLineBreaker.h"
#include "platform/draw/Label.h"
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// One chapter number leads to everything on the page when the state begins. It selects the story
// picture directly, but the spirit picture takes one more step, through the icon id in the
// chapter's story row.
class storyDictionary : public StateBehaviour {
    HM_CLASS(storyDictionary)
public:
    Ref<SpritesList> SpriteStoryList;
    // Looked up by icon id, not by chapter: if chapter 3 has icon 7, the page pairs story picture
    // 3 with spirit picture 7. The content check keeps icons within the existing spirit ids.
    Ref<SpritesList> SpriteSpritList;
    GameObjectRef impoter;
    Ref<RichText> Textname;
    // The memory row has the same id as the chapter; checkStories demands one for each spirit id.
    Ref<RichText> Textmemory;
    Ref<RichText> TextDay;
    Ref<Label> Textflavor;
    // Lays the flavour text out with Japanese line-break rules.
    Ref<JapaneseLineBreaker> lineBreaker;
    Ref<Image> targetimage;
    Ref<Image> targeticon;
    IntParameterReference intParameter;
    // Holds the chapter taken from intParameter while the page is filled.
    int ContentsNumber = 0;

    template <class F> void fields(F& f) {
        f("SpriteStoryList", SpriteStoryList, "the story pictures, by chapter");
        f("SpriteSpritList", SpriteSpritList, "the spirit pictures, by a chapter's icon id");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("Textname", Textname, "shows the memory's title");
        f("Textmemory", Textmemory, "shows the memory's body text");
        f("TextDay", TextDay, "shows the memory's date line");
        f("Textflavor", Textflavor, "shows the flavour text");
        f("lineBreaker", lineBreaker, "lays the flavour text out with Japanese line-break rules");
        f("targetimage", targetimage, "shows the chapter's picture");
        f("targeticon", targeticon, "shows the chapter's spirit");
        f("intParameter", intParameter, "the chapter shown");
        f("ContentsNumber", ContentsNumber, "working: the chapter shown");
    }

    void onStateBegin() override;
};

}  // namespace hm

// The memory log: one entry per harvest record, newest first, numbered from 1 on screen.
#pragma once
#include <string>

#include "data/SpritesList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class MemoryContents : public StateBehaviour {
    HM_CLASS(MemoryContents)
public:
    GameObjectRef ParentContents;
    GameObjectRef TemplateContents;
    GameObjectRef Contents;
    GameObjectRef impoter;
    // At most this many records are shown.
    int Max = 0;
    // The pictures, by the creature obtained.
    Ref<SpritesList> SpriteSpritList;
    // The entry's children: number text, name text, fed-creature text, and the image.
    std::string objectname1;
    std::string objectname2;
    std::string objectname3;
    std::string Imagename;
    Ref<Label> Textnamber;
    Ref<Label> Textname;
    Ref<Label> TextGoseiName;
    Ref<Image> ImageShoku;
    int Num = 0;

    template <class F> void fields(F& f) {
        f("ParentContents", ParentContents);
        f("TemplateContents", TemplateContents);
        f("Contents", Contents);
        f("impoter", impoter);
        f("Max", Max);
        f("SpriteSpritList", SpriteSpritList);
        f("objectname1", objectname1);
        f("objectname2", objectname2);
        f("objectname3", objectname3);
        f("Imagename", Imagename);
        f("Textnamber", Textnamber);
        f("Textname", Textname);
        f("TextGoseiName", TextGoseiName);
        f("ImageShoku", ImageShoku);
        f("Num", Num);
    }

    void onStateBegin() override;
};

}  // namespace hm

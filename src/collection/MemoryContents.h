// The memory log: one entry per harvest record, newest first, numbered from 1 on screen.
#pragma once
#include <string>

#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// The list is built when the state begins, so a record added later appears only when the state is
// entered again. Members described as working in fields() hold the progress of that build; the
// others are its settings.
class MemoryContents : public StateBehaviour {
    HM_CLASS(MemoryContents)
public:
    GameObjectRef ParentContents;
    // Entries are clones of this object, so it needs the children named by objectname1 to
    // objectname3 and Imagename.
    GameObjectRef TemplateContents;
    GameObjectRef Contents;
    GameObjectRef impoter;
    // At most this many records are shown.
    int Max = 0;
    // The pictures, by the creature obtained.
    Ref<SpritesList> SpriteSpritList;
    // The entry's children: number text, name text, fed-creature text, and the image.
    std::string objectname1;
    // Each name pairs with one working reference below: objectname1 with Textnamber, objectname2
    // with Textname, objectname3 with TextGoseiName, and Imagename with ImageShoku.
    std::string objectname2;
    std::string objectname3;
    std::string Imagename;
    Ref<Label> Textnamber;
    Ref<Label> Textname;
    Ref<Label> TextGoseiName;
    Ref<Image> ImageShoku;
    // Counts places on screen, not the order of harvest: with three records and a Max of 3 or
    // more, the newest shows 1 and the oldest 3.
    int Num = 0;

    // Hands each member to the visitor by reference under its own name, so a new member needs a
    // line here to be reached.
    template <class F> void fields(F& f) {
        f("ParentContents", ParentContents, "the list's content area; entries are its children");
        f("TemplateContents", TemplateContents, "the entry cloned per record");
        f("Contents", Contents, "working: the entry made last");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the creature names");
        f("Max", Max, "at most this many records are shown, newest first");
        f("SpriteSpritList", SpriteSpritList, "the pictures, by the creature obtained");
        f("objectname1", objectname1, "the entry's child that shows its number");
        f("objectname2", objectname2, "the entry's child that shows the creature's name");
        f("objectname3", objectname3, "the entry's child that shows the creature fed (なし for none, in the player's language)");
        f("Imagename", Imagename, "the entry's child that shows the picture");
        f("Textnamber", Textnamber, "working: the number text of the entry being filled");
        f("Textname", Textname, "working: the name text of the entry being filled");
        f("TextGoseiName", TextGoseiName, "working: the fed-creature text of the entry being filled");
        f("ImageShoku", ImageShoku, "working: the picture of the entry being filled");
        f("Num", Num, "working: the number shown on the next entry, from 1");
    }

    void onStateBegin() override;
};

}  // namespace hm

// The story chapter list: every chapter, its title and spirit icon once unlocked, placeholders before.
#pragma once
#include <string>

#include "collection/SuperClassDisplayList.h"
#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/TextComponent.h"

namespace hm {

class StoryContentsCopy : public SuperClassDisplayList {
    HM_CLASS(StoryContentsCopy)
public:
    int Maxcon = 0;
    // The chapter flags.
    Ref<hm::ParameterContainer> ParameterContainer;
    // The spirit pictures, by a chapter's icon id.
    Ref<hm::SpritesList> SpritesList;
    GameObjectRef impoter;
    // Holds the title "titlle", the text "Number", the image "icon" and the object "Button" that each
    // entry is cloned with: normally the entry template itself.
    GameObjectRef ParentSceneObject;
    Ref<TextComponent> Textname;
    Ref<Label> Textnamber;
    Ref<Image> icon;
    GameObjectRef button;
    std::string keyword;
    int ContentsNumber = 0;
    bool ContentsBool = false;

    template <class F> void fields(F& f) {
        baseFields(f);
        f("Maxcon", Maxcon, FieldKind::pastLastId("Sprits"), "chapters 1 to Maxcon - 1 are listed");
        f("ParameterContainer", ParameterContainer, "the chapter flags");
        f("SpritesList", SpritesList, "the spirit pictures, by a chapter's icon id");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("ParentSceneObject", ParentSceneObject, "holds the title, number, icon and button each entry is cloned with");
        f("Textname", Textname, "working: the title");
        f("Textnamber", Textnamber, "working: the number text");
        f("icon", icon, "working: the icon");
        f("button", button, "working: the button, hidden while locked");
        f("keyword", keyword, "the flag name before the chapter number (Story: Story3)");
        f("ContentsNumber", ContentsNumber, "working: the chapter being listed");
        f("ContentsBool", ContentsBool, "working: whether it is unlocked");
    }

    void onEnter() override;
};

}  // namespace hm

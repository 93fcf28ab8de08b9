// The story chapter list: every chapter, its title and spirit icon once unlocked, placeholders before.
#pragma once
#include <string>

#include "collection/SuperClassDisplayList.h"
#include "data/SpritesList.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ParameterContainer.h"
#include "platform/TextComponent.h"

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
        f("Maxcon", Maxcon);
        f("ParameterContainer", ParameterContainer);
        f("SpritesList", SpritesList);
        f("impoter", impoter);
        f("ParentSceneObject", ParentSceneObject);
        f("Textname", Textname);
        f("Textnamber", Textnamber);
        f("icon", icon);
        f("button", button);
        f("keyword", keyword);
        f("ContentsNumber", ContentsNumber);
        f("ContentsBool", ContentsBool);
    }

    void onEnter() override;
};

}  // namespace hm

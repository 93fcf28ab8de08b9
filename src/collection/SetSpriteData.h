// The picture registered under an id, shown on a named child's UI image.
#pragma once
#include <string>

#include "data/SpritesList.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/basics/Sprite.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class SetSpriteData : public StateBehaviour {
    HM_CLASS(SetSpriteData)
public:
    // The member has the same name as its type, so the type must be written with hm:: inside this
    // class.
    Ref<hm::SpritesList> SpritesList;
    FlexibleInt flexibleInt;
    std::string UIname;
    GameObjectRef ParentObject;
    // Set on every entry into the state, even if the named child has no image to show it.
    hm::Sprite ItemImage;

    template <class F> void fields(F& f) {
        f("SpritesList", SpritesList, "the pictures, by id");
        f("flexibleInt", flexibleInt, "the id whose picture is shown");
        f("UIname", UIname, "the child of ParentObject whose image shows it");
        f("ParentObject", ParentObject, "where that child is looked for");
        f("ItemImage", ItemImage, "working: the picture last shown");
    }

    // Replaces the image's sprite once per entry; the id is not watched afterwards.
    void onStateBegin() override;
};

}  // namespace hm

// The picture registered under an id, shown on a named child's UI image.
#pragma once
#include <string>

#include "data/SpritesList.h"
#include "platform/GameObject.h"
#include "platform/ParameterReference.h"
#include "platform/Sprite.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class SetSpriteData : public StateBehaviour {
    HM_CLASS(SetSpriteData)
public:
    Ref<hm::SpritesList> SpritesList;
    FlexibleInt flexibleInt;
    std::string UIname;
    GameObjectRef ParentObject;
    hm::Sprite ItemImage;

    template <class F> void fields(F& f) {
        f("SpritesList", SpritesList);
        f("flexibleInt", flexibleInt);
        f("UIname", UIname);
        f("ParentObject", ParentObject);
        f("ItemImage", ItemImage);
    }

    void onStateBegin() override;
};

}  // namespace hm

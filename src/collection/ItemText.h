// One chosen field of a creature, shown on a named child: a text, a UI picture or a scene sprite.
#pragma once
#include <string>

#include "collection/setContents.h"
#include "data/SpritesList.h"
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "platform/ParameterReference.h"
#include "platform/Sprite.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class ItemText : public StateBehaviour {
    HM_CLASS(ItemText)
public:
    setContents SetContents = setContents::名前;
    GameObjectRef impoter;
    Ref<SpritesList> SpritesTentacleList;
    IntParameterReference intParameter;
    // Where the held count is read, for 保持数.
    Ref<hm::ParameterContainer> ParameterContainer;
    std::string keyword;
    // The child of ParentObject that shows the field.
    std::string UIname;
    GameObjectRef ParentObject;
    std::string ItemInfo;
    hm::Sprite ItemImage;
    bool Icon = false;
    bool Sprite = false;

    template <class F> void fields(F& f) {
        f("SetContents", SetContents);
        f("impoter", impoter);
        f("SpritesTentacleList", SpritesTentacleList);
        f("intParameter", intParameter);
        f("ParameterContainer", ParameterContainer);
        f("keyword", keyword);
        f("UIname", UIname);
        f("ParentObject", ParentObject);
        f("ItemInfo", ItemInfo);
        f("ItemImage", ItemImage);
        f("Icon", Icon);
        f("Sprite", Sprite);
    }

    void onStateBegin() override;
};

}  // namespace hm

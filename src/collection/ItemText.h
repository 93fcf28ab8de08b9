// One chosen field of a creature, shown on a named child: a text, a UI picture or a scene sprite.
#pragma once
#include <string>

#include "collection/setContents.h"
#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/basics/Sprite.h"
#include "platform/graphs/fsm/StateBehaviour.h"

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
        f("SetContents", SetContents, "which field of the creature is shown");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("SpritesTentacleList", SpritesTentacleList, "the creature pictures, by id");
        f("intParameter", intParameter, "the creature id");
        f("ParameterContainer", ParameterContainer, "where the held count is read, for 保持数");
        f("keyword", keyword, "the count name before the id, for 保持数");
        f("UIname", UIname, "the child of ParentObject that shows the field");
        f("ParentObject", ParentObject, "where that child is looked for");
        f("ItemInfo", ItemInfo, "working: the text last shown");
        f("ItemImage", ItemImage, "working: the picture last shown");
        f("Icon", Icon, "working: the picture goes to a UI image");
        f("Sprite", Sprite, "working: the picture goes to a sprite renderer");
    }

    void onStateBegin() override;
};

}  // namespace hm

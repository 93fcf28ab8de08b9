// One chosen text of a spirit, shown on a named child's rich label.
#pragma once
#include <string>

#include "collection/setSprits.h"
#include "platform/GameObject.h"
#include "platform/ParameterReference.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class SetSpritDataBase : public StateBehaviour {
    HM_CLASS(SetSpritDataBase)
public:
    setSprits SetSprits = setSprits::名前;
    std::string UIname;
    GameObjectRef ParentObject;
    GameObjectRef impoter;
    // The spirit id.
    FlexibleInt flexibleInt;
    std::string ItemInfo;

    template <class F> void fields(F& f) {
        f("SetSprits", SetSprits);
        f("UIname", UIname);
        f("ParentObject", ParentObject);
        f("impoter", impoter);
        f("flexibleInt", flexibleInt);
        f("ItemInfo", ItemInfo);
    }

    void onStateBegin() override;
};

}  // namespace hm

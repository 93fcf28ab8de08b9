// One chosen text of a spirit, shown on a named child's rich label.
#pragma once
#include <string>

#include "collection/setSprits.h"
#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// Shows one text per state; a page with a name and a flavour text needs one of these for each,
// with its own SetSprits and UIname.
class SetSpritDataBase : public StateBehaviour {
    HM_CLASS(SetSpritDataBase)
public:
    setSprits SetSprits = setSprits::名前;
    std::string UIname;
    GameObjectRef ParentObject;
    GameObjectRef impoter;
    // The spirit id.
    FlexibleInt flexibleInt;
    // Overwritten each time the state begins, so a value set beforehand does not reach the label.
    std::string ItemInfo;

    template <class F> void fields(F& f) {
        f("SetSprits", SetSprits, "which text of the spirit is shown: name, information or flavour");
        f("UIname", UIname, "the child of ParentObject that shows it");
        f("ParentObject", ParentObject, "where that child is looked for");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("flexibleInt", flexibleInt, "the spirit id");
        f("ItemInfo", ItemInfo, "working: the text last shown");
    }

    // The id is read here only, so a spirit chosen while the state is active shows after the state
    // is entered again.
    void onStateBegin() override;
};

}  // namespace hm

// Says a text of the interface table on the message toast when its state begins; with a condition set,
// only when that flag is true (a harvest says "new" only for a creature found for the first time).
// With a text parameter, the text is the one it names (a screen loaded anew says what happened before).
// The toast is found by its tag, as seeds that say things outlive the screen that shows them.
#pragma once
#include <string>

#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ShowMessageToast : public StateBehaviour {
    HM_CLASS(ShowMessageToast)
public:
    std::string Tag = "Toast";
    GameObjectRef impoter;
    int textID = 0;
    BoolParameterReference onlyIf;
    IntParameterReference textParameter;

    template <class F> void fields(F& f) {
        f("Tag", Tag, "the message toast's tag");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("textID", textID, FieldKind::text("UI"), "the UI text said");
        f("onlyIf", onlyIf, "when set, said only while this flag is true");
        f("textParameter", textParameter, "when set, the UI text said is the id it holds (0: nothing), not textID");
    }

    void onStateBegin() override;
};

}  // namespace hm

// A state behaviour that fills a label anywhere in the scene with a text of the interface or tutorial
// table, once, the first time its state runs.
#pragma once
#include "data/ImporterDefault.h"
#include "glue/TextSetFromDataBase.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TextSetFromDataBaseState : public StateBehaviour {
    HM_CLASS(TextSetFromDataBaseState)
public:
    setSheet SetSheet = setSheet::UI;
    Ref<RichText> Text;
    GameObjectRef impoter;
    int textID = 0;
    template <class F> void fields(F& f) {
        f("SetSheet", SetSheet, "the table the text comes from: UI or tutorial");
        f("Text", Text, "the label filled, anywhere in the scene");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("textID", textID, FieldKind::text(sheetName(SetSheet)), "the text id, in the table SetSheet names");
    }

    TextSetFromDataBaseState() = default;
    TextSetFromDataBaseState(const TextSetFromDataBaseState& o)
        : StateBehaviour(o), SetSheet(o.SetSheet), Text(o.Text), impoter(o.impoter), textID(o.textID) {}

    void start() override;
};

}  // namespace hm

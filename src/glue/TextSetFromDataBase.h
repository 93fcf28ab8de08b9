// Fills the rich text label on its own object with a text of the interface or tutorial table, in the
// registry's language, before its first frame and whenever asked again.
#pragma once
#include "data/ImporterDefault.h"
#include "data/SheetText.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"

namespace hm {

class TextSetFromDataBase : public Component {
    HM_CLASS(TextSetFromDataBase)
public:
    setSheet SetSheet = setSheet::UI;
    GameObjectRef impoter;
    int textID = 0;
    template <class F> void fields(F& f) {
        f("SetSheet", SetSheet, "the table the text comes from: UI or tutorial");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("textID", textID, FieldKind::text(sheetName(SetSheet)), "the text id, in the table SetSheet names");
    }

    void start() override { TextReload(); }
    void TextReload();

private:
    Ref<RichText> Text;
};

}  // namespace hm

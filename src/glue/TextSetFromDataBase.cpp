#include "glue/TextSetFromDataBase.h"

#include "data/MasterDataImporter.h"
#include "platform/GameObject.h"

namespace hm {

std::string selectSheetText(MasterDataImporter* registry, setSheet sheet, int textID) {
    if (!registry) return {};
    // The select calls take no argument and the id reaches them through this shared field, so it
    // must be set before each one; it holds the last id afterwards.
    registry->textID = textID;
    switch (sheet) {
        case setSheet::tutorial: return registry->tutorialSelect();
        case setSheet::UI: return registry->UISelect();
    }
    return {};
}

void TextSetFromDataBase::TextReload() {
    const std::string text = selectSheetText(MasterDataImporter::From(impoter), SetSheet, textID);
    // Looked up again at each reload, so no earlier call has to find the label first.
    Text = gameObject().getComponent<RichText>();
    if (auto* label = Text.get()) label->setText(text);
}

}  // namespace hm

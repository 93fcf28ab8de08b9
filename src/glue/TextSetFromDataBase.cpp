/*
 * Fetches the text first, then finds the label anew at each reload, so a replaced label is still
 * filled.
 */
#include "glue/TextSetFromDataBase.h"

#include "data/MasterDataImporter.h"
#include "platform/core/GameObject.h"

namespace hm {

void TextSetFromDataBase::TextReload() {
    const std::string text = selectSheetText(MasterDataImporter::From(impoter), SetSheet, textID);
    Text = gameObject().getComponent<RichText>();
    if (auto* label = Text.get()) label->setText(text);
}

}  // namespace hm

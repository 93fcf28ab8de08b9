/*
 * The text is selected before the label is checked, so a missing label still changes the
 * registry's textID.
 */
#include "glue/TextSetFromDataBaseState.h"

#include "data/MasterDataImporter.h"

namespace hm {

void TextSetFromDataBaseState::start() {
    const std::string text = selectSheetText(MasterDataImporter::From(impoter), SetSheet, textID);
    if (auto* label = Text.get()) label->setText(text);
}

}  // namespace hm

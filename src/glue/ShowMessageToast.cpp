/*
 * Picks a text id, looks its text up in the UI table and has the tagged toast say it, giving up
 * quietly when a step fails.
 */
#include "glue/ShowMessageToast.h"

#include "data/MasterDataImporter.h"
#include "glue/MessageToast.h"
#include "glue/TextSetFromDataBase.h"
#include "platform/core/Engine.h"

namespace hm {

void ShowMessageToast::onStateBegin() {
    // An unset condition lets the text through.
    if (onlyIf.valid() && !onlyIf.value()) return;
    const int id = textParameter.valid() ? textParameter.value() : textID;
    if (id <= 0) return;
    GameObject* holder = engine().findWithTag(Tag);
    MessageToast* toast = holder ? holder->getComponent<MessageToast>() : nullptr;
    if (!toast) return;
    toast->say(selectSheetText(MasterDataImporter::From(impoter), setSheet::UI, id));
}

}  // namespace hm

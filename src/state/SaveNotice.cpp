#include "state/SaveNotice.h"

#include "data/MasterDataImporter.h"
#include "glue/TextSetFromDataBase.h"
#include "platform/Engine.h"
#include "platform/SaveStore.h"

namespace hm {

SaveNotice::SaveNotice(const SaveNotice& other)
    : Component(other),
      impoter(other.impoter),
      panel(other.panel),
      Text(other.Text),
      savingOffTextID(other.savingOffTextID),
      saveFailedTextID(other.saveFailedTextID),
      keptAsideTextID(other.keptAsideTextID) {}

void SaveNotice::start() {
    if (GameObject* p = panel.get()) p->setActive(false);
    clickedId_ = engine().clicked().subscribe([this](GameObject& hit) { tapped(hit); });
}

void SaveNotice::onDestroy() {
    if (clickedId_ && hasOwner()) engine().clicked().unsubscribe(clickedId_);
    clickedId_ = 0;
}

void SaveNotice::update() {
    const SaveStore* store = engine().service<SaveStore>();
    if (!store || shown_ != 0) return;
    if (!store->savingOff().empty()) {
        // Every save of the run fails for the same reason: said once.
        failuresSeen_ = store->failedSaves();
        if (!offTold_) {
            offTold_ = true;
            show(savingOffTextID);
        }
        return;
    }
    if (store->failedSaves() > failuresSeen_) {
        failuresSeen_ = store->failedSaves();
        show(saveFailedTextID);
        return;
    }
    if (!store->movedAside().empty() && !asideTold_) {
        asideTold_ = true;
        show(keptAsideTextID);
    }
}

void SaveNotice::show(int textID) {
    shown_ = textID;
    if (GameObject* p = panel.get()) p->setActive(true);
    if (RichText* label = Text.get())
        label->setText(selectSheetText(MasterDataImporter::From(impoter), setSheet::UI, textID));
}

void SaveNotice::tapped(GameObject& hit) {
    GameObject* p = panel.get();
    if (shown_ == 0 || !p) return;
    for (GameObject* o = &hit; o; o = o->parent())
        if (o == p) {
            shown_ = 0;
            p->setActive(false);
            return;
        }
}

}  // namespace hm

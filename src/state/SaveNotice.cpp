/*
 * Polls the save store each update and puts up one message at a time, with saving being off ahead
 * of a failed save, and that ahead of a save kept aside. While a message is up nothing is polled,
 * so what happens meanwhile is told after a tap closes it.
 */
#include "state/SaveNotice.h"

#include "data/MasterDataImporter.h"
#include "data/SheetText.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"

namespace hm {

void SaveNotice::start() {
    if (GameObject* p = panel.get()) p->setActive(false);
    running_.clickedId = engine().clicked().subscribe([this](GameObject& hit) { tapped(hit); });
}

void SaveNotice::onDestroy() {
    if (running_.clickedId && hasOwner()) engine().clicked().unsubscribe(running_.clickedId);
    running_.clickedId = 0;
}

void SaveNotice::update() {
    const SaveStore* store = engine().service<SaveStore>();
    if (!store || running_.shown != 0) return;
    if (!store->savingOff().empty()) {
        // Every save of the run fails for the same reason: said once.
        running_.failuresSeen = store->failedSaves();
        if (!running_.offTold) {
            running_.offTold = true;
            show(savingOffTextID);
        }
        return;
    }
    // Catches up with the whole count, so three failures behind one open notice give one message,
    // not three.
    if (store->failedSaves() > running_.failuresSeen) {
        running_.failuresSeen = store->failedSaves();
        show(saveFailedTextID);
        return;
    }
    if (!store->movedAside().empty() && !running_.asideTold) {
        running_.asideTold = true;
        show(keptAsideTextID);
    }
}

void SaveNotice::show(int textID) {
    running_.shown = textID;
    if (GameObject* p = panel.get()) p->setActive(true);
    if (RichText* label = Text.get())
        label->setText(selectSheetText(MasterDataImporter::From(impoter), setSheet::UI, textID));
}

void SaveNotice::tapped(GameObject& hit) {
    GameObject* p = panel.get();
    if (running_.shown == 0 || !p) return;
    // Climbs from the object hit to its parents, so a tap on anything inside the panel closes it
    // too.
    for (GameObject* o = &hit; o; o = o->parent())
        if (o == p) {
            running_.shown = 0;
            p->setActive(false);
            return;
        }
}

}  // namespace hm

/*
 * Puts the start values back, removes the seeds and the log, then saves and changes screen;
 * without a holder it stops before changing anything.
 */
#include "state/ResetProgress.h"

#include "platform/core/Engine.h"
#include "state/FormatDataFlow.h"
#include "state/UserData.h"

namespace hm {

void ResetProgress::onStateBegin() {
    UserData* holder = findUserData(engine());
    if (!holder) {
        engine().log().error("ResetProgress: no UserData in the loaded scenes; nothing was reset");
        return;
    }
    for (const StartValue& v : startValues)
        if (ParameterContainer* c = v.container.get()) c->setInt(v.name, v.value);
    for (GameObject* seed : engine().findAllWithTag("shoku")) engine().destroy(*seed);
    // Emptied in place, so whoever holds the shared list sees it empty too.
    UserData::listOfMemory(engine()).GetShokuMemorysList()->clear();
    holder->SaveNow("データを消したので：セーブしました");
    if (!screen.empty()) engine().loadScene(screen, LoadSceneMode::Single);
}

}  // namespace hm

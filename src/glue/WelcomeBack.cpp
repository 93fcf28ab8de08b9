#include "glue/WelcomeBack.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/MasterDataImporter.h"
#include "glue/TextSetFromDataBase.h"
#include "platform/Engine.h"
#include "platform/SaveStore.h"
#include "platform/SoundPlayer.h"
#include "state/SaveLayout.h"
#include "state/UserData.h"

namespace hm {

WelcomeBack::Seen WelcomeBack::now() const {
    Seen s;
    s.at = engine().utcNow();
    for (GameObject* seed : engine().findAllWithTag("shoku")) {
        ++s.seeds;
        if (auto* p = seed->getComponent<ParameterContainer>(); p && p->getBool("TimeUP")) ++s.grown;
    }
    s.bonus = bonus.value();
    return s;
}

void WelcomeBack::start() {
    // The panel starts shown so its labels take their texts; the first update hides it.
    hideAtUpdate_ = true;
    setPending(false);
    clickedId_ = engine().clicked().subscribe([this](GameObject& hit) { tapped(hit); });
    // A start with a saved game: the save is the "before". A first start has none.
    SaveStore* store = engine().service<SaveStore>();
    if (!store || !store->hasKey(SaveKeys::TentaclesList)) return;
    before_ = {};
    before_.at = UserData::dataOfLastMainTime().LastMainTime;
    for (const SceneObjectSeedData& seed : *UserData::listOfSeed().GetSceneObjectSeedsList()) {
        ++before_.seeds;
        if (seed.TimeUP) ++before_.grown;
    }
    if (const auto* flag = UserData::listOfMainObject().GetParameterMainObject(bonus.name)) before_.bonus = flag->OnContents;
    wait();
}

void WelcomeBack::wait() {
    // A short absence needs no waiting: nothing will be said.
    if ((engine().utcNow() - before_.at).totalSeconds() < minimumAwaySeconds) return;
    waiting_ = settleFrames;
    setPending(true);
}

void WelcomeBack::setPending(bool on) {
    if (GameObject* p = pending.get()) p->setActive(on);
}

void WelcomeBack::onDestroy() {
    if (clickedId_ && hasOwner()) engine().clicked().unsubscribe(clickedId_);
    clickedId_ = 0;
}

void WelcomeBack::onApplicationPause(bool paused) {
    if (paused) {
        before_ = now();
        waiting_ = -1;
    } else if (before_.at.ticks != 0) {
        wait();
    }
}

void WelcomeBack::update() {
    if (hideAtUpdate_) {
        hideAtUpdate_ = false;
        if (GameObject* p = panel.get()) p->setActive(false);
    }
    if (waiting_ < 0 || waiting_-- > 0) return;
    waiting_ = -1;
    setPending(false);
    const Seen after = now();
    if ((after.at - before_.at).totalSeconds() < minimumAwaySeconds) return;
    show(before_, after);
}

void WelcomeBack::show(const Seen& before, const Seen& after) {
    droppedCount_ = std::max(0, after.seeds - before.seeds);
    grownCount_ = std::max(0, after.grown - before.grown);
    bonusRanOut_ = before.bonus && !after.bonus;
    const TimeSpan away = after.at - before.at;
    const long long hours = away.ticks / TimeSpan::TicksPerHour;
    engine().log().info(fmt::format("welcome back after {}:{}: {} seeds dropped, {} grown{}", hours, away.format("mm':'ss"),
                                    droppedCount_, grownCount_, bonusRanOut_ ? ", the video bonus ended" : ""));
    if (droppedCount_ == 0 && grownCount_ == 0 && !bonusRanOut_) return;
    MasterDataImporter* registry = MasterDataImporter::From(impoter);
    if (RichText* t = dropped.get()) t->setText(fmt::format("{}  {}", selectSheetText(registry, setSheet::UI, 356), droppedCount_));
    if (RichText* t = grown.get()) t->setText(fmt::format("{}  {}", selectSheetText(registry, setSheet::UI, 357), grownCount_));
    if (GameObject* b = bonusEnded.get()) b->setActive(bonusRanOut_);
    if (GameObject* p = panel.get()) p->setActive(true);
    if (SoundPlayer* player = engine().service<SoundPlayer>()) player->playEffect("welcome");
}

bool WelcomeBack::showing() const {
    GameObject* p = panel.get();
    return p && p->activeSelf();
}

void WelcomeBack::tapped(GameObject& hit) {
    GameObject* p = panel.get();
    if (!p || !p->activeSelf()) return;
    for (GameObject* o = &hit; o; o = o->parent())
        if (o == p) {
            p->setActive(false);
            return;
        }
}

}  // namespace hm

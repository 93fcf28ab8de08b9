/*
 * Compares two snapshots of the seeds and the bonus flag, one from before an absence and one from
 * after it, and shows the difference on a panel. start() takes the first from the save,
 * onApplicationPause() from the running scene. wait() then starts a countdown, and when it runs
 * out update() takes the second and calls show(). show() decides from the differences whether
 * there is anything to say, then fills most labels from whatItBrought(), which reads the present
 * state alone.
 */
#include "glue/WelcomeBack.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "data/MasterDataImporter.h"
#include "glue/TextSetFromDataBase.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"
#include "platform/services/SoundPlayer.h"
#include "state/UserData.h"

namespace hm {

WelcomeBack::Seen WelcomeBack::now() const {
    Seen s;
    s.at = engine().utcNow();
    for (GameObject* seed : engine().findAllWithTag("shoku")) {
        ++s.seeds;
        // A seed without a ParameterContainer still counts as a seed, but not as grown.
        if (auto* p = seed->getComponent<ParameterContainer>(); p && p->getBool("TimeUP")) ++s.grown;
    }
    s.bonus = bonus.value();
    return s;
}

void WelcomeBack::start() {
    // The panel starts shown so its labels take their texts; the first update hides it.
    running_.hideAtUpdate = true;
    setPending(false);
    running_.clickedId = engine().clicked().subscribe([this](GameObject& hit) { tapped(hit); });
    // A start with a saved game: the save is the "before". A first start has none.
    SaveStore* store = engine().service<SaveStore>();
    // Leaving here keeps before.at at its initial value and no countdown running, so a first start
    // compares nothing.
    if (!store || !store->holdsSavedGame()) return;
    running_.before = {};
    running_.before.at = UserData::dataOfLastMainTime(engine()).LastMainTime;
    for (const SceneObjectSeedData& seed : *UserData::listOfSeed(engine()).GetSceneObjectSeedsList()) {
        ++running_.before.seeds;
        if (seed.TimeUP) ++running_.before.grown;
    }
    if (const auto* flag = UserData::listOfMainObject(engine()).GetParameterMainObject(bonus.name)) running_.before.bonus = flag->OnContents;
    wait();
}

void WelcomeBack::wait() {
    // A short absence needs no waiting: nothing will be said.
    if ((engine().utcNow() - running_.before.at).totalSeconds() < minimumAwaySeconds) return;
    // With settleFrames = 3, three updates count down 3, 2, 1 and return; the fourth finds 0 and
    // reads the summary.
    running_.waiting = settleFrames;
    setPending(true);
}

void WelcomeBack::setPending(bool on) {
    if (GameObject* p = pending.get()) p->setActive(on);
}

void WelcomeBack::onDestroy() {
    if (running_.clickedId && hasOwner()) engine().clicked().unsubscribe(running_.clickedId);
    running_.clickedId = 0;
}

void WelcomeBack::onApplicationPause(bool paused) {
    if (paused) {
        running_.before = now();
        running_.waiting = -1;
    } else if (running_.before.at.ticks != 0) {
        // Reached only when a "before" has been taken, by a pause or from the save; its time is
        // what wait() measures the absence from.
        wait();
    }
}

void WelcomeBack::update() {
    if (running_.hideAtUpdate) {
        running_.hideAtUpdate = false;
        if (GameObject* p = panel.get()) p->setActive(false);
    }
    if (running_.waiting < 0 || running_.waiting-- > 0) return;
    // The decrement has already left -1 when a countdown ends at 0; setting it here states that no
    // summary is waited for.
    running_.waiting = -1;
    setPending(false);
    const Seen after = now();
    if ((after.at - running_.before.at).totalSeconds() < minimumAwaySeconds) return;
    show(running_.before, after);
}

void WelcomeBack::show(const Seen& before, const Seen& after) {
    // Seeds harvested in between can make a difference negative, so both counts stop at 0: 4 seeds
    // before and 9 after give 5, while 9 before and 4 after give 0.
    running_.droppedCount = std::max(0, after.seeds - before.seeds);
    running_.grownCount = std::max(0, after.grown - before.grown);
    running_.bonusRanOut = before.bonus && !after.bonus;
    const TimeSpan away = after.at - before.at;
    // Total hours, not the hour of the day, since the format that follows gives only minutes and
    // seconds: a day and two hours logs as 26.
    const long long hours = away.ticks / TimeSpan::TicksPerHour;
    engine().log().info(fmt::format("welcome back after {}:{}: {} seeds dropped, {} grown{}", hours, away.format("mm':'ss"),
                                    running_.droppedCount, running_.grownCount, running_.bonusRanOut ? ", the video bonus ended" : ""));
    // Returns before running_.brought is replaced, so brought() still holds what the last shown
    // summary said.
    if (running_.droppedCount == 0 && running_.grownCount == 0 && !running_.bonusRanOut) return;
    MasterDataImporter* registry = MasterDataImporter::From(impoter);
    const Brought b = running_.brought = whatItBrought();
    auto say = [&](const Ref<RichText>& label, int textID, const std::string& value) {
        if (RichText* t = label.get()) t->setText(fmt::format("{}  {}", selectSheetText(registry, setSheet::UI, textID), value));
    };
    say(dropped, 356, std::to_string(running_.droppedCount));
    // Uses all the grown seeds present now, not the difference: with 2 grown before and 5 after,
    // grownCount is 3 but this label says 5.
    say(grown, 654, std::to_string(b.ready));
    say(newKinds, 655, std::to_string(b.newKinds));
    say(worth, 656, fmt::format("{} {}", b.worth, selectSheetText(registry, setSheet::UI, 3)));
    if (b.allSpirits) {
        if (RichText* t = nextSpirit.get()) t->setText(selectSheetText(registry, setSheet::UI, 202));
    } else {
        std::string held = selectSheetText(registry, setSheet::UI, 657);
        // 6 is the length of "{orbs}". A table text without that marker is shown as it stands.
        if (const size_t at = held.find("{orbs}"); at != std::string::npos) held.replace(at, 6, std::to_string(b.orbs));
        say(nextSpirit, 4, fmt::format("{} {}", b.price, held));
    }
    // Hours and two-digit minutes, with the seconds cut off: 3725 seconds shows as 1:02.
    say(fullAgain, 658, fmt::format("{}:{:02}", b.secondsToFull / 3600, b.secondsToFull / 60 % 60));
    // Set both ways, so the notice from an earlier summary goes away when the bonus did not end
    // this time.
    if (GameObject* b = bonusEnded.get()) b->setActive(running_.bonusRanOut);
    if (GameObject* p = panel.get()) p->setActive(true);
    if (SoundPlayer* player = engine().service<SoundPlayer>()) player->playEffect("welcome");
}

WelcomeBack::Brought WelcomeBack::whatItBrought() const {
    Brought b;
    MasterDataImporter* registry = MasterDataImporter::From(impoter);
    std::set<int> kinds;
    int seeds = 0;
    for (GameObject* seed : engine().findAllWithTag("shoku")) {
        ++seeds;
        auto* p = seed->getComponent<ParameterContainer>();
        if (!p || !p->getBool("TimeUP")) continue;
        ++b.ready;
        const int id = p->getInt("ItemID");
        bool known = false;
        if (ParameterContainer* z = zukan.get()) z->tryGetBool(fmt::format("Item{}", id), known);
        // A set, so several grown seeds of one unknown kind count once. Without a zukan container,
        // known stays false and each kind counts as new.
        if (!known) kinds.insert(id);
        // The shop's own prices by rarity, without a video bonus.
        const tentaclesData* row = registry ? registry->Gettentacles(id) : nullptr;
        const int rare = row ? row->Rare() : 0;
        // Grown seeds of rarity 5, 4 and 1 add 64 + 32 + 8 = 104. A seed whose row is not found
        // has rarity 0 and so adds 8.
        b.worth += rare == 5 ? 64 : rare == 4 ? 32 : rare == 3 ? 16 : 8;
    }
    b.newKinds = int(kinds.size());
    if (ParameterContainer* o = objectValues.get()) {
        o->tryGetInt("SpritPrice", b.price);
        o->tryGetInt("Reisyu", b.orbs);
    }
    int welcomed = 0;
    if (ParameterContainer* s = story.get()) s->tryGetInt("Shikigami", welcomed);
    b.allSpirits = registry && welcomed >= int(registry->SpritsLists.size());
    // The tree fills again one drop interval a seed, from the part of the interval already waited.
    int level = 0, waited = 0;
    if (ParameterContainer* o = objectValues.get()) {
        o->tryGetInt("WoodsLevel", level);
        o->tryGetInt("DropWaited", waited);
    }
    if (const woodsData* row = registry ? registry->Getwoods(level) : nullptr) {
        // Grown seeds count as already harvested: a capacity of 10 with 7 seeds, 4 of them grown,
        // leaves 3 on the tree and room for 7.
        const int room = std::max(0, row->Shokusyu() - (seeds - b.ready));
        // Room for 7 at 60 seconds each, with 20 already waited, gives 7 * 60 - 20 = 400. The
        // clamp credits at most one interval, and std::clamp needs Respawntime() not to be
        // negative.
        b.secondsToFull = room == 0 ? 0 : std::max(0, room * row->Respawntime() - std::clamp(waited, 0, row->Respawntime()));
    }
    return b;
}

bool WelcomeBack::showing() const {
    GameObject* p = panel.get();
    return p && p->activeSelf();
}

void WelcomeBack::tapped(GameObject& hit) {
    GameObject* p = panel.get();
    if (!p || !p->activeSelf()) return;
    // The hit may be a child of the panel, so the climb through the parents accepts a tap on
    // anything inside it.
    for (GameObject* o = &hit; o; o = o->parent())
        if (o == p) {
            p->setActive(false);
            return;
        }
}

}  // namespace hm

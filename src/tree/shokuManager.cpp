#include "tree/shokuManager.h"

#include "state/SeedParameters.h"
#include "state/ObjectParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/InfoOfItem.h"
#include "data/TemplateOfTentacles.h"
#include "platform/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/SeedTimerValues.h"
#include "state/UserData.h"
#include "tree/WoodSystem.h"
#include "platform/basics/SaturatedInt.h"

namespace hm {

namespace {

constexpr const char* kCurrent = "current";
// The seconds of the drop interval already waited when the game was last saved: a close does not throw
// them away, so an hour away is an hour however the visits cut it. Saved with the object container; a
// save without it (an older one) has waited nothing, as before.
constexpr const char* kDropWaited = "DropWaited";

}  // namespace

shokuManager::shokuManager()
    : Randomlist1{1, 4, 7, 9, 12, 15, 17, 20, 23},
      Randomlist2{1, 2, 4, 5, 7, 9, 10, 12, 13, 15, 17, 18, 20, 21, 23} {}

// The seed list is taken here, once, as the spawner is made: the player-state holder has loaded the save
// by the time the main screen is built, and the holder keeps this list object for the rest of the run.
void shokuManager::awake() { running_.sceneObjectSeedsList = UserData::listOfSeed(engine()).GetSceneObjectSeedsList(); }

int shokuManager::currentCount() const {
    int c = 0;
    if (ParameterContainer* p = parameterContainer.get()) p->tryGetInt(kCurrent, c);
    return c;
}

void shokuManager::start() {
    // S1
    GetWoodData();
    // S2: saved seeds come back once per run of the app; later visits to the main screen find them alive.
    // The flag is set at the first start of a run even when no seed was saved: the list fills as the game
    // saves, and a later visit (back from a chapter) would make the live seeds over again from it.
    if (!LoadedSeed.value()) {
        if (running_.sceneObjectSeedsList && !running_.sceneObjectSeedsList->empty()) LoadSeedFromList();
        LoadedSeed.set(true);
    }
    // S3, and S4: the interval goes on from the last drop counted, not from the start.
    running_.lastDateTime = engine().utcNow();
    CreatDifferenceSeed();
    // S5
    if (Camera* camera = Camera::main(engine())) {
        Vector3 lo = camera->viewportToWorld({0, 0});
        Vector3 hi = camera->viewportToWorld({1, 1});
        running_.min = {lo.x, lo.y};
        running_.max = {hi.x, hi.y};
    }
    running_.top = {0, 0};
}

void shokuManager::update() {
    TimeCheckSeed();
    SeedMoveClanp();
    // What a save now would carry of the interval: within one interval (a full tree waits longer, and a
    // start finding it full begins the interval again).
    const double waited = (engine().utcNow() - running_.lastDateTime).totalSeconds();
    if (ParameterContainer* p = parameterContainer.get())
        p->setInt(kDropWaited, int(std::clamp(waited, 0.0, double(std::max(RESPAWN_TIME, 0)))));
}

void shokuManager::GetWoodData() {
    running_.woodSystem = woods ? woods->getComponent<WoodSystem>() : nullptr;
    if (!running_.woodSystem) return;
    MaxSeed = running_.woodSystem->GetWoodsSeedsNumber();
    RESPAWN_TIME = running_.woodSystem->GetWoodsRepawnTime();
}

void shokuManager::RandomItemID() {
    int level = 0;
    if (ParameterContainer* p = parameterContainer.get()) p->tryGetInt(ObjectParameters::WoodsLevel, level);
    int id;
    if (level >= 8)
        id = engine().random().rangeInt(1, 25);
    else if (level >= 4)
        id = GetRandom(engine().random(), Randomlist2);
    else
        id = GetRandom(engine().random(), Randomlist1);
    running_.ItemID = id;
    if (seedTemplate)
        if (auto* p = seedTemplate->getComponent<ParameterContainer>()) p->setInt(SeedParameters::ItemID, id);
}

void shokuManager::ChoiseImage() {
    InfoOfItem item;
    item.ItemID = running_.ItemID;
    item.impoter = impoter;
    TemplateOfTentacles templates;
    templates.typeName = item.ItemKind();
    templates.sTemplateDataBase = sTemplateDataBase;
    running_.ImageTemplate = templates.SeedTemplate();
    if (seedTemplate)
        if (auto* p = seedTemplate->getComponent<ParameterContainer>()) p->setObject(SeedParameters::Image, running_.ImageTemplate.get());
}

GameObject* shokuManager::cloneAt(Vector3 position) {
    if (!seedTemplate) return nullptr;
    GameObject& seed = engine().instantiate(*seedTemplate, position);
    seed.setName(std::to_string(running_.ItemID));
    engine().dontDestroyOnLoad(seed);
    return &seed;
}

GameObject& shokuManager::cloneAtRandomPlace() {
    const float x = engine().random().rangeFloat(-2, 2);
    const float y = engine().random().rangeFloat(-4, -1);
    return *cloneAt(roomiestPlace({x, y}));
}

// Independent draws clump: at the top level eighty seeds piled on each other in places and left bare
// ground between. The two draws pick twenty places spread evenly over the same ground (the drawn
// one and its steps along a low-discrepancy lattice, each as likely anywhere as the drawn one), and the
// seed lands on the one farthest from the seeds already out. The random source gives the same draws as
// before, so the creatures, grow times and everything after them come out as they did.
Vector3 shokuManager::roomiestPlace(Vector2 drawn) const {
    constexpr int kPlaces = 20;
    constexpr float kLeft = -2, kWidth = 4, kBottom = -4, kHeight = 3;
    // The steps of the plastic-number lattice, the most even in two dimensions.
    constexpr double kStepX = 0.7548776662466927, kStepY = 0.5698402909980532;
    std::vector<Vector2> out;
    for (GameObject* seed : engine().findAllWithTag(seedTemplate ? seedTemplate->tag() : "shoku"))
        if (seed != seedTemplate.get()) {
            const Vector3 p = seed->worldPosition();
            out.push_back({p.x, p.y});
        }
    // A place in a circle to keep clear has no room; one outside has no more than its way out of the nearest.
    auto clearOfCircles = [&](Vector2 p) {
        float room = std::numeric_limits<float>::max();
        for (const SeedKeepClear& c : keepClear) {
            const float d = std::hypot(p.x - c.centre.x, p.y - c.centre.y);
            if (d <= c.reach) return -1.f;
            room = std::min(room, (d - c.reach) * (d - c.reach));
        }
        return room;
    };
    Vector2 best = drawn;
    float bestRoom = -1;
    const double u = (drawn.x - kLeft) / kWidth, v = (drawn.y - kBottom) / kHeight;
    // The first seed stays where it was drawn unless that is ground to keep clear.
    const bool look = !out.empty() || clearOfCircles(drawn) < 0;
    for (int i = 0; i < kPlaces && look; ++i) {
        const Vector2 place = i == 0 ? drawn
                                     : Vector2{kLeft + kWidth * float(std::fmod(u + i * kStepX, 1.0)),
                                               kBottom + kHeight * float(std::fmod(v + i * kStepY, 1.0))};
        // The ground's edge counts as a seed twice as far away, so seeds keep half a spacing from it
        // rather than lining the edge (and the buttons along it) as the places farthest from the others.
        const float edge = 2 * std::min({place.x - kLeft, kLeft + kWidth - place.x, place.y - kBottom, kBottom + kHeight - place.y});
        float room = std::min(edge * edge, clearOfCircles(place));
        for (const Vector2& o : out) room = std::min(room, (place.x - o.x) * (place.x - o.x) + (place.y - o.y) * (place.y - o.y));
        if (room > bestRoom) bestRoom = room, best = place;
    }
    return {best.x, best.y, 0};
}

void shokuManager::CreatSeed() {
    RandomItemID();
    ChoiseImage();
    if (seedTemplate) cloneAtRandomPlace();
}

void shokuManager::LoadSeedFromList() {
    const DateTime now = engine().utcNow();
    // No tree holds more seeds than the most a level may have out; a save listing more was not made by
    // this game, and re-creating them all would only eat the machine.
    size_t made = 0;
    for (const SceneObjectSeedData& record : *running_.sceneObjectSeedsList) {
        if (made++ == kMostSeedsOut) {
            engine().log().warning(fmt::format("the save lists {} seeds; the first {} came back",
                                               running_.sceneObjectSeedsList->size(), kMostSeedsOut));
            break;
        }
        running_.ItemID = record.ItemID;
        if (seedTemplate)
            if (auto* p = seedTemplate->getComponent<ParameterContainer>()) p->setInt(SeedParameters::ItemID, running_.ItemID);
        ChoiseImage();
        GameObject* seed = cloneAt(record.vector3);
        if (!seed) continue;
        auto* p = seed->getComponent<ParameterContainer>();
        if (!p) continue;
        p->setBool(SeedParameters::Used, record.Used);
        p->setBool(SeedParameters::SeedGeted, record.SeedGeted);
        p->setInt(SeedParameters::TimeSpan, record.TimeSpan);
        p->setInt(SeedParameters::goseiID, record.goseiID);
        p->setBool(SeedParameters::doubleUP, record.doubleUP);
        // A seed saved in the frame it dropped has a timer that never woke (no start time): it is not
        // grown, and its timer starts afresh like a new seed's.
        const bool timerSaved = record.lastDateTime.ticks > 0 && record.RESPAWN_TIME >= 0;
        if (!timerSaved) {
            p->setBool(SeedParameters::TimeUP, record.TimeUP);
            continue;
        }
        // A start after now means the clock went back; the seed waits no longer than its grow time.
        const DateTime start = record.lastDateTime < now ? record.lastDateTime : now;
        // Grown if its saved grow time has passed since it was planted, closed or not.
        const bool grown = now - start >= TimeSpan::fromSeconds(record.RESPAWN_TIME);
        p->setBool(SeedParameters::TimeUP, grown ? true : record.TimeUP);
        // Its timer goes on from the saved start, so growth made before the save is kept.
        if (SeedTimerValues* timer = seed->getComponentInChildren<SeedTimerValues>())
            timer->restoreSeedTimer(start, record.RESPAWN_TIME);
    }
}

void shokuManager::CreatDifferenceSeed() {
    // Without a saved time there is no time away to make up for (the first start of all).
    SaveStore* store = engine().service<SaveStore>();
    DateTime saved;
    if (!store || !loadSavedTime(*store, mainTime, saved)) return;
    int waited = 0;
    if (ParameterContainer* p = parameterContainer.get()) p->tryGetInt(kDropWaited, waited);
    waited = std::clamp(waited, 0, std::max(RESPAWN_TIME, 0));
    dropMissedSince(saved - TimeSpan::fromSeconds(waited));
}

int shokuManager::dropMissedSince(DateTime since) {
    double t = (engine().utcNow() - since).totalSeconds();
    int c = currentCount();
    const int r = RESPAWN_TIME;
    int dropped = 0;
    t -= r;
    while (t > 0 && c < MaxSeed) {
        RandomItemID();
        ChoiseImage();
        if (!seedTemplate) break;
        GameObject& seed = cloneAtRandomPlace();
        int upper = 0;
        if (ParameterContainer* p = parameterContainer.get()) p->tryGetInt(ObjectParameters::WoodTimeUpper, upper);
        if (t > upper)
            if (auto* p = seed.getComponent<ParameterContainer>()) p->setBool(SeedParameters::TimeUP, true);
        ++c;
        ++dropped;
        if (ParameterContainer* p = parameterContainer.get()) p->setInt(kCurrent, c);
        t -= r;
    }
    // The interval runs on from the last drop counted; a tree left full starts it again, as it always did
    // (no drops are banked while there is no room).
    const bool full = c >= MaxSeed;
    running_.lastDateTime = engine().utcNow() - TimeSpan::fromSeconds(full ? 0.0 : std::max(0.0, t + r));
    return dropped;
}

void shokuManager::onApplicationPause(bool paused) {
    // A phone runs no frame while the app is hidden, so the drops of that time are all due now. Dropped
    // one by one at the next frame they would all start growing now; as at a start, the older come grown.
    if (paused || !started()) return;
    dropMissedSince(running_.lastDateTime);
}

void shokuManager::TimeCheckSeed() {
    if (currentCount() >= MaxSeed) return;
    const TimeSpan interval = TimeSpan::fromSeconds(RESPAWN_TIME);
    // A zero interval would drop without end; the tree table never holds one.
    if (interval.ticks <= 0) return;
    TimeSpan e = engine().utcNow() - running_.lastDateTime;
    if (e < interval) return;
    do {
        CreatNewSeed();
        e = e - interval;
        // Once the tree is full the remaining drops only restamp lastDateTime with this frame's time,
        // which the drop above has done: stop counting, so a clock jump of years costs one frame.
        if (currentCount() >= MaxSeed) break;
    } while (e >= interval);
}

void shokuManager::CreatNewSeed() {
    const int c = currentCount();
    running_.lastDateTime = engine().utcNow();
    if (c < MaxSeed) {
        CreatSeed();
        if (ParameterContainer* p = parameterContainer.get()) p->setInt(kCurrent, addSaturated(c, 1));
    }
}

void shokuManager::SeedMoveClanp() {
    if (!seedTemplate) return;
    Transform& t = seedTemplate->transform();
    Vector3 p = t.localPosition;
    // Low bound first, as a clamp of a value against a range the wrong way round would still settle.
    if (p.x < running_.min.x) p.x = running_.min.x; else if (p.x > running_.max.x) p.x = running_.max.x;
    if (p.y < running_.min.y) p.y = running_.min.y; else if (p.y > running_.top.y) p.y = running_.top.y;
    p.z = 0;
    t.localPosition = p;
}

}  // namespace hm

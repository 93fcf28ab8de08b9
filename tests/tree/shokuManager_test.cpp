#include <gtest/gtest.h>

#include "data/MasterDataImporter.h"
#include "support/ShippedGame.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "state/UserData.h"
#include "tree/SpawnerWorld.h"

namespace hm {
namespace {

using test::SpawnerWorld;

const std::set<int> kLow = {1, 4, 7, 9, 12, 15, 17, 20, 23};
const std::set<int> kMiddle = {1, 2, 4, 5, 7, 9, 10, 12, 13, 15, 17, 18, 20, 21, 23};

std::set<int> range(int lo, int hi) {
    std::set<int> s;
    for (int i = lo; i <= hi; ++i) s.insert(i);
    return s;
}

struct SpawnerTest : ::testing::Test {
};

TEST_F(SpawnerTest, IdListsByLevel) {
    struct Case {
        int level;
        std::set<int> ids;
    };
    const Case cases[] = {{-1, kLow}, {0, kLow},          {2, kLow},          {3, kLow},           {4, kMiddle},
                          {7, kMiddle}, {8, range(1, 24)}, {10, range(1, 24)}};
    for (const Case& c : cases) {
        SpawnerWorld w;
        w.buildMain();
        w.object->setInt("WoodsLevel", c.level);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            w.spawner->RandomItemID();
            seen.insert(w.seedTemplate->getComponent<ParameterContainer>()->getInt("ItemID"));
        }
        // Every entry comes up, and nothing else does.
        EXPECT_EQ(seen, c.ids) << "level " << c.level;
    }
}

TEST_F(SpawnerTest, NewSeedTakesFamilyPictureNamePlaceAndTag) {
    SpawnerWorld w;
    w.buildMain();
    w.t.frame(0);
    for (int i = 0; i < 40; ++i) w.spawner->CreatSeed();
    auto seeds = w.seeds();
    ASSERT_EQ(seeds.size(), 40u);
    for (GameObject* s : seeds) {
        auto* p = s->getComponent<ParameterContainer>();
        const int id = p->getInt("ItemID");
        EXPECT_EQ(s->name(), std::to_string(id));
        EXPECT_EQ(p->getObject("Image"), w.seedPicture(test::familyOfId(id)));
        const Vector3 pos = s->worldPosition();
        EXPECT_GE(pos.x, -2);
        EXPECT_LE(pos.x, 2);
        EXPECT_GE(pos.y, -4);
        EXPECT_LE(pos.y, -1);
        EXPECT_EQ(pos.z, 0);
        // Seeds outlive the main screen.
        EXPECT_EQ(s->scene(), &w.t.engine.persistentScene());
    }
    // Made seeds are not counted by CreatSeed itself.
    EXPECT_EQ(w.objectInt("current"), 0);
}

// A full top-level tree's seeds lie spread over their ground, none on top of another and no wide bare
// patch between them, whatever the draws.
TEST_F(SpawnerTest, SeedsOfAFullTreeSpreadOverTheirGround) {
    for (uint64_t draw = 1; draw <= 6; ++draw) {
        SCOPED_TRACE(draw);
        SpawnerWorld w;
        w.t.random.reseed(draw);
        w.buildMain();
        // The ground under two round buttons at its lower corners, as the main screen keeps clear.
        w.spawner->keepClear = {{{-2.08f, -3.44f}, 0.8f}, {{2.08f, -3.44f}, 0.8f}};
        w.t.frame(0);
        for (int i = 0; i < 80; ++i) w.spawner->CreatSeed();
        std::vector<Vector2> at;
        for (GameObject* s : w.seeds()) at.push_back({s->worldPosition().x, s->worldPosition().y});
        ASSERT_EQ(at.size(), 80u);
        float closest = 1e9f;
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j)
                closest = std::min(closest, std::hypot(at[i].x - at[j].x, at[i].y - at[j].y));
        // Eighty seeds evenly over 4 x 3 stand about 0.39 apart; piled at random some touch.
        EXPECT_GT(closest, 0.15f);
        // No point of the ground farther than 0.42 from a seed (piled at random, bare patches a few seeds
        // wide open up); the seeds keep a little way in from the ground's edge, and the ground under the
        // two round buttons at its lower corners stays bare.
        auto fromButtons = [](float x, float y) {
            return std::min(std::hypot(x + 2.08f, y + 3.44f), std::hypot(x - 2.08f, y + 3.44f));
        };
        float widest = 0;
        for (float x = -1.8f; x <= 1.8f; x += 0.1f)
            for (float y = -3.8f; y <= -1.2f; y += 0.1f) {
                if (fromButtons(x, y) < 1.0f) continue;
                float nearest = 1e9f;
                for (const Vector2& p : at) nearest = std::min(nearest, std::hypot(p.x - x, p.y - y));
                widest = std::max(widest, nearest);
            }
        EXPECT_LT(widest, 0.42f);
        // None lies under the round buttons over the ground's lower corners, where no tap reaches it.
        for (const Vector2& p : at)
            EXPECT_GT(fromButtons(p.x, p.y), 0.8f) << p.x << ", " << p.y;
    }
}

TEST_F(SpawnerTest, StartTakesTreeValues) {
    SpawnerWorld w({{1, 100, 1, 1, 5, 30, 60, 0, 60}, {2, 200, 2, 2, 7, 40, 90, 1, 45}});
    w.object->setInt("WoodsLevel", 2);
    w.buildMain();
    w.spawner->MaxSeed = 99;
    w.spawner->RESPAWN_TIME = 99;
    w.t.frame(0);
    EXPECT_EQ(w.spawner->MaxSeed, 7);
    EXPECT_EQ(w.spawner->RESPAWN_TIME, 45);
}

// Catch-up: the n-th missed seed has had T - n·R seconds to grow; grown only when that beats the
// level's longest grow time.
// The catch-up of the intervals missed while closed, and the interval carried on from the last drop counted:
// the part of an interval waited before the save (DropWaited) counts, and the part after the last missed
// drop is not thrown away at the start, so a whole interval left over drops in the first frame.
TEST_F(SpawnerTest, CatchUpCountsMissedSeeds) {
    struct Case {
        double away;
        int current;
        int waitedBefore;  // DropWaited in the save
        int made;          // by the catch-up and the first frame
        int grown;
        double waitedAfter;  // seconds since the last drop counted, after the first frame
    };
    const Case cases[] = {
        {250, 1, 0, 4, 2, 0},       // 190 and 130 > 120; 70 and 10 not; the tree full: the interval anew
        {120, 0, 0, 2, 0, 0},       // T = 60, then 0 stops; the interval after it is whole: a drop at once
        {60, 0, 0, 1, 0, 0},        // none missed, a whole interval carried
        {50, 0, 0, 0, 0, 50},       // part of an interval, carried
        {30, 0, 40, 1, 0, 10},      // 40 s waited before the save and 30 after: one drop, 10 s carried
        {30, 0, 1000, 1, 0, 30},    // a saved wait past the interval counts as the interval
        {240, 0, 0, 4, 1, 0},       // 180, 120 (equal: not grown), 60, and one at once
        {10000, 0, 0, 5, 5, 0},     // full: nothing is banked while there is no room
        {10000, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SpawnerWorld w({{1, 100, 1, 1, 5, 30, 120, 0, 60}});
        w.object->setInt("current", c.current);
        w.object->setInt("DropWaited", c.waitedBefore);
        w.store.saveDateTime("MainTime", w.t.clock.utcNow() - TimeSpan::fromSeconds(c.away));
        w.buildMain();
        w.t.frame(0);
        auto seeds = w.seeds();
        EXPECT_EQ(int(seeds.size()), c.made) << c.away;
        EXPECT_EQ(int(std::count_if(seeds.begin(), seeds.end(), SpawnerWorld::grown)), c.grown) << c.away;
        EXPECT_EQ(w.objectInt("current"), c.current + c.made) << c.away;
        if (c.made == 4 && c.current == 1) {
            // The older seeds come first.
            EXPECT_TRUE(SpawnerWorld::grown(seeds[0]));
            EXPECT_TRUE(SpawnerWorld::grown(seeds[1]));
            EXPECT_FALSE(SpawnerWorld::grown(seeds[2]));
        }
        EXPECT_NEAR((w.t.clock.utcNow() - w.spawner->lastDrop()).totalSeconds(), c.waitedAfter, 1e-6) << c.away;
        // What a save would carry: at most an interval.
        EXPECT_EQ(w.objectInt("DropWaited"), int(std::min(c.waitedAfter, 60.0))) << c.away;
    }
}

TEST_F(SpawnerTest, NoSavedTimeMeansNothingToMakeUp) {
    SpawnerWorld w;
    w.buildMain();
    w.t.frame(0);
    EXPECT_TRUE(w.seeds().empty());
    EXPECT_EQ(w.objectInt("current"), 0);
}

TEST_F(SpawnerTest, PerFrameDropsUpToMaximum) {
    SpawnerWorld w({{1, 100, 1, 1, 5, 30, 120, 0, 60}});
    w.object->setInt("current", 5);
    w.buildMain();
    w.t.frame(0);
    const DateTime started = w.spawner->lastDrop();
    // Full: nothing drops and the interval does not move on, however long.
    w.t.frame(500);
    EXPECT_TRUE(w.seeds().empty());
    EXPECT_EQ(w.spawner->lastDrop(), started);
    // Two places free after 200 s: two seeds, not three, and the interval restarts at this frame.
    w.object->setInt("current", 3);
    w.t.clock.set(started + TimeSpan::fromSeconds(200));
    w.t.engine.step(0);
    EXPECT_EQ(w.seeds().size(), 2u);
    EXPECT_EQ(w.objectInt("current"), 5);
    EXPECT_EQ(w.spawner->lastDrop(), w.t.clock.utcNow());
    for (GameObject* s : w.seeds()) EXPECT_FALSE(SpawnerWorld::grown(s));
}

TEST_F(SpawnerTest, PerFrameOneSeedPerInterval) {
    SpawnerWorld w({{1, 100, 1, 1, 3, 30, 120, 0, 60}});
    w.buildMain();
    w.t.frame(0);
    w.t.frame(59.9);
    EXPECT_EQ(w.seeds().size(), 0u);
    w.t.frame(0.1);
    EXPECT_EQ(w.seeds().size(), 1u);
    w.t.frame(60);
    w.t.frame(60);
    w.t.frame(60);
    EXPECT_EQ(w.seeds().size(), 3u);
    EXPECT_EQ(w.objectInt("current"), 3);
}

TEST_F(SpawnerTest, SavedSeedsComeBackOncePerRun) {
    SpawnerWorld w({{1, 100, 1, 1, 5, 30, 600, 0, 60}});
    auto& saved = *UserData::listOfSeed(w.t.engine).GetSceneObjectSeedsList();
    const DateTime now = w.t.clock.utcNow();
    SceneObjectSeedData ripe;
    ripe.ID = 1;
    ripe.vector3 = {1.5f, -2.5f, 0};
    ripe.ItemID = 12;
    ripe.goseiID = 3;
    ripe.TimeSpan = 7;
    ripe.Used = true;
    ripe.doubleUP = true;
    ripe.RESPAWN_TIME = 300;
    ripe.lastDateTime = now - TimeSpan::fromSeconds(400);
    SceneObjectSeedData young = ripe;
    young.ID = 2;
    young.ItemID = 20;
    young.lastDateTime = now - TimeSpan::fromSeconds(100);
    young.Used = false;
    saved = {ripe, young};
    w.object->setInt("current", 2);

    w.buildMain();
    w.t.frame(0);
    auto seeds = w.seeds();
    ASSERT_EQ(seeds.size(), 2u);
    auto* a = seeds[0]->getComponent<ParameterContainer>();
    auto* b = seeds[1]->getComponent<ParameterContainer>();
    EXPECT_EQ(seeds[0]->name(), "12");
    EXPECT_EQ(seeds[0]->worldPosition(), (Vector3{1.5f, -2.5f, 0}));
    EXPECT_EQ(a->getObject("Image"), w.seedPicture("kusa"));
    EXPECT_TRUE(a->getBool("TimeUP"));
    EXPECT_TRUE(a->getBool("Used"));
    EXPECT_TRUE(a->getBool("doubleUP"));
    EXPECT_EQ(a->getInt("goseiID"), 3);
    EXPECT_EQ(a->getInt("TimeSpan"), 7);
    EXPECT_FALSE(b->getBool("TimeUP"));
    EXPECT_EQ(b->getObject("Image"), w.seedPicture("uroko"));
    // Already counted when they first dropped.
    EXPECT_EQ(w.objectInt("current"), 2);
    EXPECT_TRUE(w.sceneFlags->getBool("LoadedSeed"));

    // Back on the main screen in the same run: the seeds are still alive and are not made again.
    w.t.engine.unloadScene("main");
    w.buildMain();
    w.t.frame(0);
    EXPECT_EQ(w.seeds().size(), 2u);
}

// Whether a saved seed comes back grown, by what its record holds of its timer.
TEST_F(SpawnerTest, RecreatedSeedGrownByItsSavedTimer) {
    struct Case {
        const char* what;
        bool noStart;  // saved before its timer woke: no start time
        int startSecondsAgo;
        int growSeconds;
        bool savedGrown;
        bool grown;
    };
    const Case cases[] = {
        {"dropped in the frame before the save", true, 0, 0, false, false},
        {"dropped in the frame before the save, marked grown by the catch-up", true, 0, 0, true, true},
        {"grow time passed", false, 400, 300, false, true},
        {"grow time just reached", false, 300, 300, false, true},
        {"still growing", false, 100, 300, false, false},
        {"started after now (the clock went back)", false, -5000, 300, false, false},
        {"a grow time below zero", false, 400, -1, false, false},
    };
    for (const Case& c : cases) {
        SpawnerWorld w;
        auto& saved = *UserData::listOfSeed(w.t.engine).GetSceneObjectSeedsList();
        SceneObjectSeedData record;
        record.ID = 1;
        record.ItemID = 4;
        record.TimeUP = c.savedGrown;
        record.RESPAWN_TIME = c.growSeconds;
        if (!c.noStart) record.lastDateTime = w.t.clock.utcNow() - TimeSpan::fromSeconds(c.startSecondsAgo);
        saved = {record};
        w.object->setInt("current", 1);
        w.buildMain();
        w.t.frame(0);
        ASSERT_EQ(w.seeds().size(), 1u) << c.what;
        EXPECT_EQ(SpawnerWorld::grown(w.seeds()[0]), c.grown) << c.what;
        saved.clear();
    }
}

// A save listing more seeds than any tree level holds brings back no more than that.
TEST_F(SpawnerTest, RecreationStopsAtTheMostSeedsATreeHolds) {
    SpawnerWorld w;
    auto& saved = *UserData::listOfSeed(w.t.engine).GetSceneObjectSeedsList();
    SceneObjectSeedData record;
    record.ItemID = 4;
    saved.assign(shokuManager::kMostSeedsOut + 50, record);
    w.object->setInt("current", 5);
    w.buildMain();
    w.t.logged.clear();
    w.t.frame(0);
    EXPECT_EQ(w.seeds().size(), shokuManager::kMostSeedsOut);
    EXPECT_EQ(w.t.logged.count(LogLevel::Warning), 1);
}

TEST_F(SpawnerTest, NoRecreationWhenFlagSetOrOnceTheRunsFirstStartHasPassed) {
    SpawnerWorld w;
    auto& saved = *UserData::listOfSeed(w.t.engine).GetSceneObjectSeedsList();
    SceneObjectSeedData record;
    record.ItemID = 4;
    saved = {record};
    w.sceneFlags->setBool("LoadedSeed", true);
    w.buildMain();
    w.t.frame(0);
    EXPECT_TRUE(w.seeds().empty());
    EXPECT_TRUE(w.sceneFlags->getBool("LoadedSeed"));

    // A new run with no saved seeds sets the flag all the same: the list fills when the game saves its
    // live seeds, and a return to the main screen (back from a chapter) must not make them over again.
    SpawnerWorld empty;
    empty.buildMain();
    empty.t.frame(0);
    EXPECT_TRUE(empty.seeds().empty());
    EXPECT_TRUE(empty.sceneFlags->getBool("LoadedSeed"));
    *UserData::listOfSeed(empty.t.engine).GetSceneObjectSeedsList() = {record};
    empty.t.engine.unloadScene("main");
    empty.t.frame(0);
    empty.buildMain();
    empty.t.frame(0);
    EXPECT_TRUE(empty.seeds().empty());
}

// After a clock jump the frame stops counting drops once the tree is full; what it leaves must be what
// the drop loop as written leaves: the same seeds, the same last drop time, the same draws of chance.
TEST_F(SpawnerTest, LongJumpMatchesTheDropLoopAsWritten) {
    struct Case {
        int respawn, max, current;
        double seconds;
    };
    const Case cases[] = {{1, 5, 0, 3},      {1, 5, 0, 86400}, {60, 5, 3, 200},    {60, 5, 4, 59.5},
                          {30, 8, 0, 1e5},   {7, 3, 2, 21},    {5400, 16, 0, 3e6}, {1, 5, 5, 1e4}};
    for (const Case& c : cases) {
        const std::vector<test::WoodRow> woods = {{1, 100, 1, 1, c.max, 30, 120, 0, c.respawn}};
        SpawnerWorld written(woods), fast(woods);
        for (SpawnerWorld* w : {&written, &fast}) {
            w->object->setInt("current", c.current);
            w->buildMain();
            w->t.frame(0);
            w->t.clock.advanceSeconds(c.seconds);
        }
        // The loop as written: one counted drop per whole interval of the time passed.
        const TimeSpan interval = TimeSpan::fromSeconds(c.respawn);
        if (written.objectInt("current") < c.max) {
            TimeSpan e = written.t.clock.utcNow() - written.spawner->lastDrop();
            if (e >= interval) do {
                    written.spawner->CreatNewSeed();
                    e = e - interval;
                } while (e >= interval);
        }
        fast.spawner->TimeCheckSeed();
        const std::string label = "R " + std::to_string(c.respawn) + ", jump " + std::to_string(c.seconds);
        auto names = [](const SpawnerWorld& w) {
            std::vector<std::string> n;
            for (GameObject* s : w.seeds()) n.push_back(s->name());
            return n;
        };
        EXPECT_EQ(names(fast), names(written)) << label;
        EXPECT_EQ(fast.objectInt("current"), written.objectInt("current")) << label;
        EXPECT_EQ(fast.spawner->lastDrop(), written.spawner->lastDrop()) << label;
        EXPECT_EQ(fast.t.random.rangeInt(0, 1 << 30), written.t.random.rangeInt(0, 1 << 30)) << label;
    }
    // Ten years at one drop a second is one frame's work, not 315 million drops.
    SpawnerWorld w({{1, 100, 1, 1, 5, 30, 120, 0, 1}});
    w.buildMain();
    w.t.frame(0);
    w.t.frame(10 * 365.25 * 86400);
    EXPECT_EQ(w.seeds().size(), 5u);
    EXPECT_EQ(w.spawner->lastDrop(), w.t.clock.utcNow());
}

TEST_F(SpawnerTest, TemplateIsHeldInsideTheView) {
    SpawnerWorld w;
    w.buildMain();
    w.t.frame(0);
    w.seedTemplate->transform().localPosition = {50, 3, 7};
    w.t.frame(0);
    // No camera in this world: the bounds are the origin.
    EXPECT_EQ(w.seedTemplate->transform().localPosition, (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// On the shipped tree at its top level: twelve visits of two minutes, five minutes apart, see as many drops
// as the same hour with the game kept open. Before, each start began the interval again and the three
// minutes away were less than one, so the twelve visits saw none.
TEST(SpawnerShippedTest, AnHourCutIntoShortVisitsDropsAsManySeedsAsAnHourPlayed) {
    const DateTime start = DateTime::fromCivil(2027, 3, 1, 9);
    auto dropsIn = [&](bool cut) {
        test::ShippedGame g;
        g.launch(start, 7);
        g.container("Scene").setInt("TutorialStep", 31);
        g.container("Object").setInt("WoodsLevel", 10);
        g.runner->quit();
        int respawn = 0;
        // The hour from the quit: the visits, or the game open all along.
        for (int visit = 0; visit < (cut ? 12 : 1); ++visit) {
            g.launch(start + TimeSpan::fromSeconds(300.0 * visit), 7);
            respawn = g.find("system", "/Importer")->getComponent<MasterDataImporter>()->Getwoods(10)->Respawntime();
            g.frames(cut ? 120 * 4 : (11 * 300 + 120) * 4, 0.25);
            g.runner->quit();
        }
        g.launch(start + TimeSpan::fromSeconds(11 * 300 + 121), 7);
        return std::make_pair(g.container("Object").getInt("current"), respawn);
    };
    const auto [played, respawn] = dropsIn(false);
    const auto [visits, unused] = dropsIn(true);
    ASSERT_GT(respawn, 0);
    EXPECT_EQ(played, (11 * 300 + 120) / respawn);
    EXPECT_EQ(visits, played) << "drops in twelve two-minute visits over the hour";
}

}  // namespace
}  // namespace hm

// The authored main screen, loaded with the game's own loader over the real tables, played on the
// manual clock across two runs of the app.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "data/MasterDataImporter.h"
#include "platform/draw/RichText.h"
#include "platform/draw/SpriteRenderer.h"
#include "support/ShippedGame.h"
#include "state/UserData.h"
#include "tree/TimeSeed.h"
#include "tree/WoodImage.h"
#include "tree/shokuManager.h"

namespace hm {
namespace {

struct Game : test::ShippedGame {
    // A new process on the test's save folder: the holder's records start empty; the log is this run's.
    void start(DateTime at, uint64_t seed) {
        logged.clear();
        launch(at, seed);
        EXPECT_TRUE(runner->hasMainScene());
        // The tutorial read: a page up holds the game's time, and these runs play past it.
        skipTutorial();
    }
    int object(const char* name) { return container("Object").getInt(name); }
    const woodsData& level(int n) {
        const woodsData* row = registry().Getwoods(n);
        EXPECT_NE(row, nullptr) << n;
        return *row;
    }
    GameObject& at(const std::string& path) { return ShippedGame::at("main", path); }
    shokuManager& spawner() { return *at("/Spawner").getComponent<shokuManager>(); }
    std::vector<GameObject*> seeds() { return engine().findAllWithTag("shoku"); }
    static ParameterContainer& params(GameObject* seed) { return *seed->getComponent<ParameterContainer>(); }
    static bool grown(GameObject* seed) { return params(seed).getBool("TimeUP"); }
    int grownCount() {
        auto s = seeds();
        return int(std::count_if(s.begin(), s.end(), grown));
    }
    void tapTree() {
        engine().click(at("/UI/TreeTap"));
        runner->frame(1.0 / 60);
    }
};

TEST(MainSceneTest, TwoRunsOfTheCoreLoop) {
    Game g;
    const DateTime start = DateTime::fromCivil(2026, 1, 1, 9, 0, 0);
    DateTime quitAt;
    std::vector<SceneObjectSeedData> savedSeeds;
    int savedCurrent = 0;
    int savedWaited = 0;
    {
        g.start(start, 7);
        // First start: no save, so the save time is written before the spawner measures from it.
        g.frames(1, 1);
        EXPECT_FALSE(g.runner->saveStore().hasKey("TentaclesList"));
        DateTime mainTime;
        ASSERT_TRUE(g.runner->saveStore().loadDateTime("MainTime", mainTime));
        EXPECT_EQ(mainTime, g.now());
        EXPECT_TRUE(g.seeds().empty());

        const woodsData& one = g.level(1);
        EXPECT_EQ(g.spawner().MaxSeed, one.Shokusyu());
        EXPECT_EQ(g.spawner().RESPAWN_TIME, one.Respawntime());
        EXPECT_EQ(g.object("WoodTimeUpper"), one.Timeupper());
        EXPECT_EQ(g.at("/UI/Top/Level").getComponent<RichText>()->text, "1");
        EXPECT_EQ(g.at("/UI/Top/HpMax").getComponent<RichText>()->text, "/" + std::to_string(one.Reishu()));

        // Seeds drop one interval apart, up to the level's maximum, and no further.
        const int r = one.Respawntime();
        for (int k = 1; k <= one.Shokusyu(); ++k) {
            g.frames(r - 1, 1);
            EXPECT_EQ(int(g.seeds().size()), k - 1);
            g.frames(1, 1);
            EXPECT_EQ(int(g.seeds().size()), k);
            EXPECT_EQ(g.object("current"), k);
        }
        // A tap on a growing seed shows what is left of its time.
        // The seed dropped last is still growing.
        g.frames(1, 1);
        GameObject* young = g.seeds().back();
        ASSERT_FALSE(Game::grown(young));
        g.engine().click(*young);
        const TimeSpan left = young->getComponent<TimeSeed>()->GetLimitTime();
        EXPECT_GT(left, TimeSpan{});
        EXPECT_EQ(g.at("/UI/SeedTime").getComponent<RichText>()->text, left.format("mm':'ss"));
        // It refreshes every second while shown.
        g.frames(2, 0.5);
        EXPECT_NE(young->getComponent<TimeSeed>()->GetLimitTime().format("mm':'ss"), left.format("mm':'ss"));
        EXPECT_EQ(g.at("/UI/SeedTime").getComponent<RichText>()->text,
                  young->getComponent<TimeSeed>()->GetLimitTime().format("mm':'ss"));

        g.frames(3 * r, 1);
        EXPECT_EQ(int(g.seeds().size()), one.Shokusyu());

        // Each seed grows on its own timer, between the level's bounds, and no sooner.
        for (GameObject* s : g.seeds()) {
            auto* timer = s->getComponent<TimeSeed>();
            EXPECT_GE(timer->RESPAWN_TIME(), one.Timeunder());
            EXPECT_LT(timer->RESPAWN_TIME(), one.Timeupper());
            EXPECT_EQ(Game::grown(s), g.now() - timer->lastDateTime() >= TimeSpan::fromSeconds(timer->RESPAWN_TIME()))
                << s->name();
            EXPECT_EQ(s->name(), std::to_string(Game::params(s).getInt("ItemID")));
        }

        // Everything grows within the upper bound.
        g.frames(one.Timeupper(), 1);
        ASSERT_EQ(g.grownCount(), one.Shokusyu());

        // A harvest: the count and the encyclopedia flag of its creature, the log, one seed fewer.
        GameObject* ripe = g.seeds().front();
        const int id = Game::params(ripe).getInt("ItemID");
        const std::string item = "Item" + std::to_string(id);
        const int before = g.container("Tentacle").getInt(item);
        g.engine().click(*ripe);
        g.frames(1, 1.0 / 60);
        EXPECT_EQ(g.container("Tentacle").getInt(item), before + 1);
        EXPECT_TRUE(g.container("Zukan").getBool(item));
        ASSERT_FALSE(UserData::listOfMemory(g.engine()).GetShokuMemorysList()->empty());
        EXPECT_EQ(UserData::listOfMemory(g.engine()).GetShokuMemorysList()->front().shokuID, id);
        EXPECT_EQ(UserData::listOfMemory(g.engine()).GetShokuMemorysList()->front().goseiID, 0);
        // The place it left is filled at once: the interval ran out long ago.
        EXPECT_EQ(g.object("current"), one.Shokusyu());
        EXPECT_EQ(int(g.seeds().size()), one.Shokusyu());

        // Taps on the tree fill its hit points; the last one levels it up.
        for (int i = 1; i < one.Reishu() / one.Tap(); ++i) g.tapTree();
        EXPECT_EQ(g.object("woodHP"), one.Reishu() - one.Tap());
        EXPECT_EQ(g.at("/UI/Top/Hp").getComponent<RichText>()->text, std::to_string(one.Reishu() - one.Tap()));
        g.tapTree();
        const woodsData& two = g.level(2);
        EXPECT_EQ(g.object("WoodsLevel"), 2);
        EXPECT_EQ(g.object("woodHP"), 0);
        EXPECT_EQ(g.object("WoodNextValue"), two.Reishu());
        EXPECT_EQ(g.spawner().MaxSeed, two.Shokusyu());
        EXPECT_EQ(g.spawner().RESPAWN_TIME, two.Respawntime());
        EXPECT_EQ(g.at("/UI/Top/Level").getComponent<RichText>()->text, "2");
        GameObject& tree = g.at("/Tree");
        // The new picture, and the level-up's image of it passing over it for a moment.
        EXPECT_EQ(tree.children().size(), 2u);
        g.frames(60, 1.0 / 60);
        ASSERT_EQ(tree.children().size(), 1u);
        EXPECT_EQ(tree.children()[0]->name(), "wood" + std::to_string(two.Graphic()));

        // On to level 7, where drops come minutes apart.
        while (g.object("WoodsLevel") < 7) g.tapTree();
        EXPECT_EQ(g.spawner().MaxSeed, g.level(7).Shokusyu());

        // Harvest all grown seeds but one, and quit at once; first wait, within the hour, for two to grow.
        for (int i = 0; i < 3600 && g.grownCount() < 2; ++i) g.frames(1, 1);
        std::vector<GameObject*> grownSeeds;
        for (GameObject* s : g.seeds())
            if (Game::grown(s)) grownSeeds.push_back(s);
        ASSERT_GE(grownSeeds.size(), 2u);
        for (size_t i = 0; i + 1 < grownSeeds.size(); ++i) g.engine().click(*grownSeeds[i]);
        savedCurrent = g.object("current");
        savedWaited = g.object("DropWaited");
        EXPECT_EQ(savedCurrent, int(g.seeds().size()));
        quitAt = g.now();
        g.runner->quit();
        savedSeeds = *UserData::listOfSeed(g.engine()).GetSceneObjectSeedsList();
        EXPECT_EQ(int(savedSeeds.size()), savedCurrent);
    }

    {
        // Two hours later, to the tick: the first frame takes no time.
        g.start(quitAt + TimeSpan::fromHours(2), 8);
        g.frames(1, 0);
        const woodsData& seven = g.level(7);
        EXPECT_EQ(g.object("WoodsLevel"), 7);
        auto seeds = g.seeds();

        // The saved seeds first, once each, where they lay, grown if their grow time has passed.
        ASSERT_GE(seeds.size(), savedSeeds.size());
        for (size_t i = 0; i < savedSeeds.size(); ++i) {
            const SceneObjectSeedData& rec = savedSeeds[i];
            EXPECT_EQ(Game::params(seeds[i]).getInt("ItemID"), rec.ItemID);
            EXPECT_EQ(seeds[i]->worldPosition(), rec.vector3);
            const bool due = quitAt + TimeSpan::fromHours(2) - rec.lastDateTime >= TimeSpan::fromSeconds(rec.RESPAWN_TIME);
            EXPECT_EQ(Game::grown(seeds[i]), rec.TimeUP || due);
        }

        // Then the seeds missed while closed: the n-th stands for the drop n intervals after the last one
        // counted before the save (the part of an interval waited then carries on) and is grown only when
        // the time left since beats the level's longest grow time.
        const double away = (g.now() - quitAt).totalSeconds();
        EXPECT_EQ(away, 7200);
        EXPECT_GE(savedWaited, 0);
        std::vector<bool> expected;
        double t = away + std::min(savedWaited, seven.Respawntime()) - seven.Respawntime();
        for (int c = savedCurrent; t > 0 && c < seven.Shokusyu(); ++c, t -= seven.Respawntime())
            expected.push_back(t > seven.Timeupper());
        ASSERT_EQ(seeds.size(), savedSeeds.size() + expected.size());
        for (size_t n = 0; n < expected.size(); ++n)
            EXPECT_EQ(Game::grown(seeds[savedSeeds.size() + n]), expected[n]) << "missed seed " << n + 1;
        // Two hours away at level 7 bring both kinds: early drops grown, the last ones still growing.
        EXPECT_GE(std::count(expected.begin(), expected.end(), true), 1);
        EXPECT_GE(std::count(expected.begin(), expected.end(), false), 1);
        EXPECT_EQ(g.object("current"), int(seeds.size()));
        EXPECT_TRUE(g.container("Scene").getBool("LoadedSeed"));
        EXPECT_EQ(g.logged.count(LogLevel::Error), 0);
        g.runner->quit();
    }
}

TEST(MainSceneTest, FeedingAGrowingSeed) {
    Game g;
    g.start(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 3);
    g.frames(1, 1);
    const woodsData& one = g.level(1);
    g.frames(one.Respawntime(), 1);
    ASSERT_EQ(g.seeds().size(), 1u);
    GameObject* seed = g.seeds().front();
    ParameterContainer& p = Game::params(seed);
    const int dropped = p.getInt("ItemID");
    // A creature of the next basic family round: mushi takes kusa, kusa uroko, uroko mushi.
    const int family = (dropped - 1) / 8;
    const int fed = ((family + 1) % 3) * 8 + 1;
    const std::string fedName = "Item" + std::to_string(fed);

    // Holding none of it, the feed is refused and forgotten.
    p.setInt("FeedID", fed);
    g.frames(3, 1.0 / 60);
    EXPECT_EQ(p.getInt("ItemID"), dropped);
    EXPECT_EQ(p.getInt("goseiID"), 0);
    EXPECT_EQ(p.getInt("FeedID"), 0);

    g.container("Tentacle").setInt(fedName, 2);
    p.setInt("FeedID", fed);
    g.frames(3, 1.0 / 60);
    const int turned = p.getInt("ItemID");
    EXPECT_GE(turned, 25);
    EXPECT_LE(turned, 48);
    // mushi with kusa gives niku, kusa with uroko aku, uroko with mushi umi.
    const int expectedFamily[] = {3, 5, 4};
    EXPECT_EQ((turned - 1) / 8, expectedFamily[family]) << dropped << " fed " << fed;
    EXPECT_EQ(seed->name(), std::to_string(turned));
    EXPECT_EQ(p.getInt("goseiID"), fed);
    EXPECT_EQ(p.getInt("FeedID"), 0);
    EXPECT_EQ(g.container("Tentacle").getInt(fedName), 1);
    // The new family's change strip plays, then the picture follows that family.
    const char* const families[] = {"mushi", "kusa", "uroko", "niku", "umi", "aku"};
    ASSERT_NE(p.getObject("Image"), nullptr);
    EXPECT_EQ(p.getObject("Image")->name(), std::string(families[(turned - 1) / 8]) + "_change");
    g.frames(60, 1.0 / 60);
    GameObject* picture = p.getObject("Image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name(), std::string(families[(turned - 1) / 8]) + "_seed");
    EXPECT_EQ(seed->getComponent<SpriteRenderer>()->sprite, picture->getComponent<SpriteRenderer>()->sprite);

    // A seed is fed once.
    p.setInt("FeedID", fed);
    g.frames(3, 1.0 / 60);
    EXPECT_EQ(p.getInt("ItemID"), turned);
    EXPECT_EQ(g.container("Tentacle").getInt(fedName), 1);

    // Grown and harvested, the log remembers what it was fed.
    g.frames(one.Timeupper(), 1);
    ASSERT_TRUE(Game::grown(seed));
    g.engine().click(*seed);
    EXPECT_EQ(g.container("Tentacle").getInt("Item" + std::to_string(turned)), 1);
    EXPECT_EQ(UserData::listOfMemory(g.engine()).GetShokuMemorysList()->front().shokuID, turned);
    EXPECT_EQ(UserData::listOfMemory(g.engine()).GetShokuMemorysList()->front().goseiID, fed);
    g.runner->quit();
}

TEST(MainSceneTest, AGrownSeedPlaysItsGrowUpStripBeforeTheFlower) {
    Game g;
    g.start(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 5);
    g.frames(1, 1);
    const woodsData& one = g.level(1);
    g.frames(one.Respawntime(), 1);
    ASSERT_EQ(g.seeds().size(), 1u);
    // Its graph starts in the frame after the drop.
    g.frames(1, 1.0 / 60);
    GameObject* seed = g.seeds().front();
    const char* const families[] = {"mushi", "kusa", "uroko", "niku", "umi", "aku"};
    const std::string family = families[(Game::params(seed).getInt("ItemID") - 1) / 8];
    const Sprite& shown = seed->getComponent<SpriteRenderer>()->sprite;
    EXPECT_EQ(shown.address, "seed/" + family + "_seed.png");
    EXPECT_FALSE(shown.hasSource());

    for (int i = 0; i <= one.Timeupper() && !Game::grown(seed); ++i) g.frames(1, 1);
    ASSERT_TRUE(Game::grown(seed));
    // Grown: the strip's first frame, one 96-pixel frame of the strip.
    EXPECT_EQ(shown.address, "seed/" + family + "_glowup.png");
    EXPECT_EQ(shown.source, (Rect{0, 0, 96, 96}));
    g.frames(6, 1.0 / 60);
    EXPECT_EQ(shown.source, (Rect{96, 0, 96, 96}));
    // A stopped game holds the strip, and the flower waits for it.
    g.engine().setTimeScale(0);
    g.frames(120, 1.0 / 60);
    EXPECT_EQ(shown.address, "seed/" + family + "_glowup.png");
    EXPECT_EQ(shown.source, (Rect{96, 0, 96, 96}));
    g.engine().setTimeScale(1);
    // Eight frames at twelve a second, then the flower, whole.
    g.frames(60, 1.0 / 60);
    EXPECT_EQ(shown.address, "seed/" + family + "_hana.png");
    EXPECT_FALSE(shown.hasSource());
    g.runner->quit();
}

// A seed saved in the frame it dropped, and a seed saved while growing, across restarts of the app.
TEST(MainSceneTest, SavedSeedsKeepTheirTimers) {
    Game g;
    DateTime t = DateTime::fromCivil(2026, 1, 1, 9, 0, 0);
    {
        g.start(t, 3);
        g.frames(1, 1);
        // A level whose drops come a minute apart.
        g.container("Object").setInt("WoodsLevel", 2);
        t = g.now();
        g.runner->quit();
    }
    {
        // One long frame drops three seeds whose graphs have not started when the app quits.
        g.start(t, 4);
        g.frames(1, 0);
        ASSERT_TRUE(g.seeds().empty());
        g.frames(1, 200);
        ASSERT_EQ(g.seeds().size(), 3u);
        t = g.now();
        g.runner->quit();
        for (const SceneObjectSeedData& r : *UserData::listOfSeed(g.engine()).GetSceneObjectSeedsList())
            EXPECT_FALSE(r.TimeUP);
    }
    // A copy: the registry the row came from goes with its run.
    std::optional<woodsData> two;
    std::vector<std::pair<DateTime, int>> timers;
    {
        // A second later they are back, not grown, each with a timer of its own from now.
        g.start(t + TimeSpan::fromSeconds(1), 5);
        two = g.level(2);
        g.frames(1, 0);
        const DateTime woke = g.now();
        ASSERT_EQ(g.seeds().size(), 3u);
        EXPECT_EQ(g.grownCount(), 0);
        g.frames(1, 1.0 / 60);
        for (GameObject* s : g.seeds()) {
            auto* timer = s->getComponent<TimeSeed>();
            EXPECT_GE(timer->lastDateTime(), woke);
            EXPECT_GE(timer->RESPAWN_TIME(), two->Timeunder());
            EXPECT_LT(timer->RESPAWN_TIME(), two->Timeupper());
            timers.emplace_back(timer->lastDateTime(), timer->RESPAWN_TIME());
        }
        EXPECT_EQ(g.grownCount(), 0);
        // Part of the way, then quit.
        g.frames(1, two->Timeunder() / 2.0);
        EXPECT_EQ(g.grownCount(), 0);
        t = g.now();
        g.runner->quit();
    }
    for (const double later : {1.0, double(two->Timeunder()) / 2 + 1, double(two->Timeupper())}) {
        // Every restart goes on with the saved start and grow time: growth made before is kept.
        g.start(t + TimeSpan::fromSeconds(later), 6);
        g.frames(1, 0);
        g.frames(1, 1.0 / 60);
        auto seeds = g.seeds();
        ASSERT_GE(seeds.size(), timers.size());
        for (size_t i = 0; i < timers.size(); ++i) {
            auto* timer = seeds[i]->getComponent<TimeSeed>();
            EXPECT_EQ(timer->lastDateTime(), timers[i].first) << later;
            EXPECT_EQ(timer->RESPAWN_TIME(), timers[i].second) << later;
            EXPECT_EQ(Game::grown(seeds[i]), g.now() - timers[i].first >= TimeSpan::fromSeconds(timers[i].second))
                << later << " seed " << i;
        }
        if (later >= two->Timeupper()) {
            for (size_t i = 0; i < timers.size(); ++i) EXPECT_TRUE(Game::grown(seeds[i]));
        }
        // No quit: each case starts from the same save.
        g.abandon();
    }
}

}  // namespace
}  // namespace hm

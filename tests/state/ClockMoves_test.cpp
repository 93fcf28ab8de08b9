// The machine's clock moved between runs of the shipped game: time already counted is never counted
// again, nothing goes negative and every save reads back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessRunner.h"
#include "data/MasterDataImporter.h"
#include "platform/params/ParameterContainer.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

struct Start {
    Log log;
    MemoryLog logged{log};
    HeadlessRunner runner;
    Start(const std::filesystem::path& saves, DateTime start) : runner(start, log, 21) {
        log.setStderr(false);
        EXPECT_TRUE(runner.boot(saves));
    }
    ParameterContainer& object() {
        return *runner.engine().findScene("system")->findByPath("/Containers/Object")->getComponent<ParameterContainer>();
    }
    std::vector<GameObject*> seeds() { return runner.engine().findAllWithTag("shoku"); }
    DateTime savedMainTime() {
        DateTime t;
        EXPECT_TRUE(runner.saveStore().loadDateTime("MainTime", t));
        return t;
    }
    // The player takes every seed before quitting, so each start's catch-up shows on its own.
    // (A frame with room on the tree may drop the seeds held back while it was full: those go too.)
    // The part of the drop interval waited, which the next start carries on, is set to none for the same
    // reason: each start then counts whole intervals from its own time.
    void takeAllSeedsAndQuit() {
        for (int i = 0; i < 2; ++i) {
            for (GameObject* s : seeds()) runner.engine().destroy(*s);
            object().setInt("current", 0);
            runner.frame(0);
        }
        EXPECT_TRUE(seeds().empty());
        object().setInt("DropWaited", 0);
        runner.quit();
    }
};

TEST(ClockMovesTest, TimeAlreadyCountedIsNeverCountedAgain) {
    test::TempFolder saves;
    const DateTime t0 = DateTime::fromCivil(2026, 6, 1, 12, 0, 0);
    int r = 0, maxSeed = 0, upper = 0;
    {
        Start g(saves.path(), t0);
        g.runner.frame(0);
        // Level 2: a drop a minute, a few at most, growing for longer than a minute and a half.
        g.object().setInt("WoodsLevel", 2);
        auto* registry = g.runner.engine().findScene("system")->findByPath("/Importer")->getComponent<MasterDataImporter>();
        r = registry->Getwoods(2)->Respawntime();
        maxSeed = registry->Getwoods(2)->Shokusyu();
        upper = registry->Getwoods(2)->Timeupper();
        g.takeAllSeedsAndQuit();
    }
    ASSERT_EQ(r, 60);
    // The moves 150 s on make two seeds, both still growing.
    ASSERT_GE(maxSeed, 2);
    ASSERT_GE(upper, 90);
    const DateTime lastTick = DateTime::fromTicks(DateTime::MaxTicks);
    struct Move {
        const char* what;
        std::function<DateTime(DateTime latest)> to;
        int seeds;        // made by the catch-up at that start
        int grown;        // of them, grown at once
        bool advances;    // whether the latest time seen moves on to it
    };
    const Move moves[] = {
        {"back a day", [](DateTime l) { return l - TimeSpan::fromHours(24); }, 0, 0, false},
        {"forward again, 150 s past the latest", [](DateTime l) { return l + TimeSpan::fromSeconds(150); }, 2, 0, true},
        {"back a year", [](DateTime l) { return l - TimeSpan::fromHours(24 * 365); }, 0, 0, false},
        {"to 1970", [](DateTime) { return DateTime::fromCivil(1970, 1, 1); }, 0, 0, false},
        {"forward again, 150 s past the latest", [](DateTime l) { return l + TimeSpan::fromSeconds(150); }, 2, 0, true},
        {"forward 100 years", [](DateTime l) { return l + TimeSpan::fromHours(24 * 36525); }, maxSeed, maxSeed, true},
        {"to the year 9999", [](DateTime) { return DateTime::fromCivil(9999, 12, 31, 23, 59, 0); }, maxSeed, maxSeed, true},
        {"back again", [&](DateTime) { return t0; }, 0, 0, false},
    };
    DateTime latest = t0;
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        const DateTime at = m.to(latest);
        Start g(saves.path(), at);
        g.runner.frame(0);
        auto seeds = g.seeds();
        EXPECT_EQ(int(seeds.size()), m.seeds);
        EXPECT_EQ(g.object().getInt("current"), m.seeds);
        EXPECT_EQ(int(std::count_if(seeds.begin(), seeds.end(),
                                    [](GameObject* s) { return s->getComponent<ParameterContainer>()->getBool("TimeUP"); })),
                  m.grown);
        // Two minutes of play: the clock the game goes by never stands before the latest time seen.
        for (int i = 0; i < 120; ++i) g.runner.frame(1);
        EXPECT_GE(g.runner.engine().utcNow(), latest);
        EXPECT_LE(g.object().getInt("current"), maxSeed);
        EXPECT_GE(g.object().getInt("current"), 0);
        g.takeAllSeedsAndQuit();
        EXPECT_EQ(g.logged.count(LogLevel::Error), 0);
        // "MainTime" keeps the latest time seen, within what the save can read back.
        const DateTime saved = g.savedMainTime();
        // While the clock is behind the latest time seen, the game is held at that time.
        EXPECT_EQ(saved, m.advances ? std::min(at + TimeSpan::fromSeconds(120), lastTick) : latest);
        EXPECT_TRUE(g.runner.saveStore().inspect(g.runner.saveStore().path()).whole());
        if (m.advances) latest = std::min(at + TimeSpan::fromSeconds(120), lastTick);
    }
    EXPECT_EQ(latest, lastTick);
}

}  // namespace
}  // namespace hm

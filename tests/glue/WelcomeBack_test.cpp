// The summary of the time away, on the shipped scenes: after a return from the background it names what
// changed while away, a tap puts it away, a short absence says nothing, and tutorial pages wait for it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "data/MasterDataImporter.h"
#include "glue/TutorialGuide.h"
#include "platform/draw/RichText.h"
#include "glue/WelcomeBack.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct WelcomeBackRun : ::testing::Test, test::ShippedGame {
    WelcomeBackRun() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 9);
        frames(3, 1.0 / 60);
    }
    WelcomeBack& summary() { return *find("welcomeback", "/Summary")->getComponent<WelcomeBack>(); }
    TutorialGuide& guide() { return *find("tutorial", "/Guide")->getComponent<TutorialGuide>(); }
    void away(double seconds) {
        engine().sendPause(true);
        runner->clock().advanceSeconds(seconds);
        engine().sendPause(false);
        frames(5, 1.0 / 60);
    }
    int seeds(bool grownOnly) {
        int n = 0;
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (!grownOnly || s->getComponent<ParameterContainer>()->getBool("TimeUP")) ++n;
        return n;
    }
};

TEST_F(WelcomeBackRun, AReturnFromTheBackgroundNamesWhatChangedAndATapPutsItAway) {
    // A first start has nothing to sum up.
    EXPECT_FALSE(summary().showing());
    // Read the greeting, so the tutorial's next page waits for a grown seed.
    while (guide().showing() >= 0) {
        engine().click(*find("tutorial", "/UI/Panel"));
        frames(1, 1.0 / 60);
    }
    // Two seeds out, still growing; the tree holds three at this level.
    for (int i = 0; i < 10 && seeds(false) < 2; ++i) frames(1, 1);
    // Their timers start with their graphs, in the frame after the drop.
    frames(2, 1.0 / 60);
    const int outBefore = seeds(false);
    ASSERT_EQ(outBefore, 2);
    ASSERT_EQ(seeds(true), 0);
    ParameterContainer& object = *find("system", "/Containers/Object")->getComponent<ParameterContainer>();
    object.setBool("TVbonus", true);
    engine().sendPause(true);
    runner->clock().advanceSeconds(2 * 3600);
    // The bonus ran out meanwhile (its controller clears the flag once the clock is past it).
    object.setBool("TVbonus", false);
    engine().sendPause(false);
    frames(1, 1.0 / 60);
    // Until the summary is read, no tutorial page comes up, though seeds have grown.
    EXPECT_EQ(guide().showing(), -1);
    frames(4, 1.0 / 60);
    ASSERT_TRUE(summary().showing());
    EXPECT_EQ(summary().seedsDropped(), seeds(false) - outBefore);
    EXPECT_EQ(summary().seedsGrown(), seeds(true));
    EXPECT_GE(summary().seedsGrown(), outBefore);
    EXPECT_TRUE(summary().bonusRanOut());
    EXPECT_TRUE(find("welcomeback", "/UI/Panel/Box/BonusEnded")->activeSelf());
    EXPECT_EQ(guide().showing(), -1);

    engine().click(*find("welcomeback", "/UI/Panel"));
    frames(2, 1.0 / 60);
    EXPECT_FALSE(summary().showing());
    // Now the tutorial goes on with the grown seed's page.
    EXPECT_EQ(guide().textShown(), 3);
}

TEST_F(WelcomeBackRun, AShortAbsenceOrOneInWhichNothingHappenedSaysNothing) {
    away(5 * 60);
    EXPECT_FALSE(summary().showing());
    // Long enough, but the tree was full and every seed grown before: nothing new to tell.
    frames(400, 1);
    ASSERT_EQ(seeds(true), seeds(false));
    away(3600);
    EXPECT_FALSE(summary().showing());
}

// What the time away brought, at the top level after five hours and after a week, in every language: the
// creatures ready and the new kinds among them, their worth at the shop, the next spirit's price against
// the orbs, and when the tree is full again once they are harvested. The two absences bring different
// things, and the summary says so.
TEST(WelcomeBackShippedTest, TheSummarySaysWhatTheTimeAwayBrought) {
    struct Seen {
        WelcomeBack::Brought brought;
        std::vector<std::string> lines;
    };
    auto comeBack = [](double hoursAway, const char* language) {
        test::ShippedGame g;
        const DateTime start = DateTime::fromCivil(2027, 2, 1, 9);
        g.launch(start, 5);
        g.container("Scene").setInt("TutorialStep", 31);
        g.container("Object").setInt("WoodsLevel", 10);
        g.container("Object").setInt("Reisyu", 700);
        g.container("Zukan").setBool("Item1", true);
        g.frames(2, 1.0 / 60);
        g.runner->quit();
        g.launch(start + TimeSpan::fromHours(hoursAway), 5);
        g.runner->session().setLanguage(std::string(language));
        g.frames(6, 1.0 / 60);
        WelcomeBack& summary = *g.find("welcomeback", "/Summary")->getComponent<WelcomeBack>();
        EXPECT_TRUE(summary.showing()) << hoursAway << " h, " << language;
        // The same figures counted here from the seeds and the tables.
        const MasterDataImporter& tables = *g.find("system", "/Importer")->getComponent<MasterDataImporter>();
        int ready = 0, worth = 0, seeds = 0;
        std::set<int> kinds;
        for (GameObject* s : g.engine().findAllWithTag("shoku")) {
            ++seeds;
            const ParameterContainer& p = *s->getComponent<ParameterContainer>();
            if (!p.getBool("TimeUP")) continue;
            ++ready;
            const int id = p.getInt("ItemID"), rare = tables.Gettentacles(id)->Rare();
            if (id != 1) kinds.insert(id);
            worth += rare == 5 ? 64 : rare == 4 ? 32 : rare == 3 ? 16 : 8;
        }
        const WelcomeBack::Brought& b = summary.brought();
        EXPECT_EQ(b.ready, ready);
        EXPECT_EQ(b.newKinds, int(kinds.size()));
        EXPECT_EQ(b.worth, worth);
        EXPECT_EQ(b.orbs, 700);
        EXPECT_EQ(b.price, g.container("Object").getInt("SpritPrice"));
        EXPECT_FALSE(b.allSpirits);
        const woodsData& top = *tables.Getwoods(10);
        EXPECT_EQ(b.secondsToFull, (top.Shokusyu() - (seeds - ready)) * top.Respawntime() -
                                       std::min(g.container("Object").getInt("DropWaited"), top.Respawntime()));
        Seen seen{b, {}};
        for (const char* line : {"Dropped", "Grown", "NewKinds", "Worth", "NextSpirit", "FullAgain"})
            seen.lines.push_back(g.find("welcomeback", std::string("/UI/Panel/Box/") + line)->getComponent<RichText>()->getText());
        return seen;
    };
    struct Case {
        const char* language;
        const char* ready;
        const char* held;
    } cases[] = {
        {"ja", "収穫できる触手", "（いま 700）"},
        {"zh", "可收获的触手", "（现有 700）"},
        {"en", "Ready to harvest", "(you have 700)"},
    };
    for (const Case& c : cases) {
        const Seen hours = comeBack(5, c.language), week = comeBack(7 * 24, c.language);
        EXPECT_EQ(hours.lines[1], fmt::format("{}  {}", c.ready, hours.brought.ready)) << c.language;
        EXPECT_NE(hours.lines[4].find(c.held), std::string::npos) << hours.lines[4];
        EXPECT_NE(hours.lines[4].find(std::to_string(hours.brought.price)), std::string::npos) << hours.lines[4];
        EXPECT_NE(hours.lines[5].find(fmt::format("{}:{:02}", hours.brought.secondsToFull / 3600,
                                                  hours.brought.secondsToFull / 60 % 60)),
                  std::string::npos)
            << hours.lines[5];
        // Five hours at the top level leave room on the tree; a week fills it: more is ready, more is
        // worth, and the tree takes longer to fill again.
        EXPECT_GT(week.brought.ready, hours.brought.ready) << c.language;
        EXPECT_GT(week.brought.worth, hours.brought.worth) << c.language;
        EXPECT_GT(week.brought.secondsToFull, hours.brought.secondsToFull) << c.language;
        EXPECT_NE(week.lines, hours.lines) << c.language;
    }
}

}  // namespace
}  // namespace hm

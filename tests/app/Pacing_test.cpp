// The pacing promises, measured by playing the shipped content under the named habits. Each failure names
// the figure that broke; `hollowmere simulate` shows the whole picture (README, "Pacing").
#include <gtest/gtest.h>

#include <map>

#include "app/PacingSimulator.h"
#include "state/UserData.h"

namespace hm {
namespace {

// The figures are the shipped content's, measured in the optimised build in seconds; under the
// sanitizers the same runs take minutes, and the simulator's own code is checked there by its own tests.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "pacing figures are measured in the optimised build"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

PacingRun play(const PlayerHabit& habit, int days, int level = 0, bool untilLastSpirit = false) {
    const std::string& habitName = habit.name;
    PacingOptions options;
    options.untilLastSpirit = untilLastSpirit;
    options.days = days;
    options.seed = 11;
    options.level = level;
    PacingRun run = simulateHabit(habit, options);
    UserData::freshRecords();
    EXPECT_TRUE(run.problems.empty()) << habitName << ": " << (run.problems.empty() ? "" : run.problems.front());
    return run;
}

TEST(PacingTest, AnEagerPlayerSynthesisesWithinTenMinutes) {
    SKIP_UNDER_SANITIZERS();
    const PacingRun run = play(*findNamedHabit("eager"), 1);
    ASSERT_TRUE(run.minutesToFirstSynthesis) << "minutes to the first synthesis: none in the first day";
    EXPECT_LE(*run.minutesToFirstSynthesis, 10) << "minutes to the first synthesis: " << *run.minutesToFirstSynthesis;
}

// The last spirit in about two weeks of hourly play and about six of daily play; each of the last few a
// goal of a day or two for the hourly player.
TEST(PacingTest, DaysToTheLastSpiritPerHabit) {
    SKIP_UNDER_SANITIZERS();
    struct Case {
        const char* habit;
        int days;
        double fewest, most;
        double lateWaitFewest, lateWaitMost;  // days between two of the last five spirits
    };
    for (const Case& c : {Case{"hourly", 18, 11, 17, 0.4, 2.5}, Case{"daily", 48, 36, 48, 1, 8}}) {
        const PacingRun run = play(*findNamedHabit(c.habit), c.days, 0, true);
        ASSERT_GT(run.spiritsForSale, 0);
        ASSERT_TRUE(run.daysToLastSpirit) << c.habit << ": days to the last spirit: more than " << run.days;
        EXPECT_GE(*run.daysToLastSpirit, c.fewest) << c.habit << ": days to the last spirit: " << *run.daysToLastSpirit;
        EXPECT_LE(*run.daysToLastSpirit, c.most) << c.habit << ": days to the last spirit: " << *run.daysToLastSpirit;
        // The day each spirit was welcomed.
        std::map<int, double> welcomed;
        for (const PacingSample& s : run.samples)
            if (!welcomed.count(s.spirits)) welcomed[s.spirits] = s.day;
        for (int n = run.spiritsForSale - 4; n <= run.spiritsForSale; ++n) {
            ASSERT_TRUE(welcomed.count(n) && welcomed.count(n - 1)) << c.habit << ": spirit " << n;
            const double wait = welcomed[n] - welcomed[n - 1];
            EXPECT_GE(wait, c.lateWaitFewest) << c.habit << ": days from spirit " << n - 1 << " to " << n << ": " << wait;
            EXPECT_LE(wait, c.lateWaitMost) << c.habit << ": days from spirit " << n - 1 << " to " << n << ": " << wait;
        }
    }
}

// An hourly player held at each level in turn, a day and a night each: every level brings grown seeds
// within the hour, no fewer than the level below, and the night leaves more seeds than the level below.
TEST(PacingTest, HarvestsPerHourPerLevelForAnHourlyPlayer) {
    SKIP_UNDER_SANITIZERS();
    // The hourly habit's first day, and the first visit of the next.
    PlayerHabit habit = *findNamedHabit("hourly");
    habit.firstDay = habit.everyDay;
    habit.everyDay.resize(1);
    habit.tapTree = false;
    // Without the tree to tap, a tap a second is time enough for a minute's harvest, feeding and trade.
    habit.tapsPerSecond = 1;
    double perHourBelow = 0, afterNightBelow = 0;
    for (int level = 1; level <= 10; ++level) {
        const PacingRun run = play(habit, 2, level);
        ASSERT_GT(run.levels.size(), size_t(level));
        const LevelPace& pace = run.levels[level];
        const double perHour = pace.harvestsPerLaterVisit(), afterNight = pace.harvestsAfterNight();
        EXPECT_GE(perHour, 1) << "level " << level << ": harvests per hour " << perHour;
        EXPECT_GE(perHour, perHourBelow - 0.35) << "level " << level << ": harvests per hour " << perHour
                                                 << ", below it " << perHourBelow;
        EXPECT_GT(afterNight, afterNightBelow) << "level " << level << ": harvests after a night " << afterNight
                                               << ", below it " << afterNightBelow;
        perHourBelow = perHour;
        afterNightBelow = afterNight;
    }
}

}  // namespace
}  // namespace hm

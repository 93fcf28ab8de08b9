// The pacing promises, measured by playing the shipped content under the players' habits. Each failure names
// the figure that broke; `hollowmere simulate` shows the whole picture (README, "Pacing"). The runs are
// played once for all the tests and processes of a build (support/PacingRuns.h).
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>

#include "app/authoring/PacingSimulator.h"
#include "platform/core/ContentFolder.h"
#include "support/PacingRuns.h"

namespace hm {
namespace {

// The figures are the shipped content's, measured in the optimised build in seconds; under the
// sanitizers the same runs take minutes, and the simulator's own code is checked there by its own tests.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "pacing figures are measured in the optimised build"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

// A promise the shipped tables do not keep everywhere yet, for a player who plays through the screen as a
// person does. Where it falls short is recorded figure by figure, and the test fails when any figure
// moves, for better or for worse, naming them all: a change to the tables is seen at once, and its figures
// are recorded anew. Once the tables keep the promise the record is empty and the test holds it whole.
#define KEPT_BUT_FOR(found, recorded)                                                                  \
    EXPECT_EQ(found, recorded) << "a pacing figure moved (record the new ones where the promise is still " \
                                  "not kept)"

struct Habit {
    PlayerHabit habit;
    std::string text;  // as a habit file would give it: part of the runs' key
    int days = 42;
    int dailyMinutes = 0;
};

// The habits every promise is measured on: the three named ones and the four habit files of docs/pacing.
const std::vector<Habit>& habits() {
    static const std::vector<Habit> all = [] {
        std::vector<Habit> out;
        for (const char* name : {"eager", "hourly", "daily"}) out.push_back({*findNamedHabit(name), name, 42, 0});
        const std::filesystem::path docs = std::filesystem::path(ContentFolder().root()) / ".." / "docs" / "pacing";
        for (const char* name : {"twice", "lunch", "weekend", "third"}) {
            const std::string file = (docs / (std::string(name) + ".habit")).string();
            std::string error;
            auto habit = readPlayerHabit(file, error);
            EXPECT_TRUE(habit) << error;
            if (!habit) continue;
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            // The weekend player's last spirit may take months; the every-third-day player's rare
            // creatures too.
            const int days = std::string(name) == "weekend" ? 154 : std::string(name) == "third" ? 126 : 42;
            out.push_back({*habit, text.str(), days, 0});
        }
        for (Habit& h : out) {
            double seconds = 0;
            for (const Visit& v : h.habit.everyDay) seconds += v.seconds;
            const int playedDays = std::count(h.habit.weekdays.begin(), h.habit.weekdays.end(), true);
            h.dailyMinutes = int(seconds / 60 * playedDays / 7 / h.habit.every);
        }
        return out;
    }();
    return all;
}

PacingRun runOf(const Habit& h) {
    PacingOptions options;
    options.days = h.days;
    options.seed = 11;
    PacingRun run = test::cachedRun(h.habit, h.text, options);
    EXPECT_TRUE(run.problems.empty()) << h.habit.name << ": " << (run.problems.empty() ? "" : run.problems.front());
    return run;
}

double shortestVisitMinutes(const PlayerHabit& h) {
    double least = 1e9;
    for (const Visit& v : h.everyDay) least = std::min(least, v.seconds / 60);
    return least;
}

// The eager player's first hour: the first synthesis within ten minutes, a few creatures, a first spirit
// and its chapter by the hour's end.
TEST(PacingTest, AnEagerPlayersFirstHour) {
    SKIP_UNDER_SANITIZERS();
    PacingOptions options;
    options.days = 1;
    options.seed = 11;
    const PacingRun run = test::cachedRun(*findNamedHabit("eager"), "eager", options);
    ASSERT_TRUE(run.minutesToFirstSynthesis) << "minutes to the first synthesis: none in the first day";
    EXPECT_LE(*run.minutesToFirstSynthesis, 10) << "minutes to the first synthesis: " << *run.minutesToFirstSynthesis;
    ASSERT_FALSE(run.samples.empty());
    const PacingSample& hour = run.samples.front();
    EXPECT_GE(hour.harvests, 8) << "harvests in the first hour: " << hour.harvests;
    EXPECT_GE(hour.spirits, 1) << "spirits in the first hour: " << hour.spirits;
    EXPECT_GE(hour.chapters, 1) << "chapters in the first hour: " << hour.chapters;
}

// What each promise measures, habit by habit: an empty string when the habit keeps it, else the figure.
using Check = std::function<std::string(const Habit&, const PacingRun&)>;

// The habits are played from `first` on, round: tests run side by side in processes of their own then
// start on different habits, and wait on each other's runs only at the end.
std::string broken(const Check& check, size_t first) {
    std::vector<std::string> figures(habits().size());
    for (size_t i = 0; i < habits().size(); ++i) {
        const size_t n = (first + i) % habits().size();
        figures[n] = check(habits()[n], runOf(habits()[n]));
    }
    std::string out;
    for (size_t n = 0; n < figures.size(); ++n)
        if (!figures[n].empty()) out += (out.empty() ? "" : "; ") + habits()[n].habit.name + ": " + figures[n];
    return out;
}

// 1. The first synthesis within five minutes of the first visit, for every habit.
const Check firstSynthesis = [](const Habit&, const PacingRun& run) -> std::string {
    if (!run.minutesToFirstSynthesis) return "minutes to the first synthesis: none";
    if (*run.minutesToFirstSynthesis > 5) return fmt::format("minutes to the first synthesis {:.1f}", *run.minutesToFirstSynthesis);
    return {};
};

// 2. From the second day on, a synthesis a visit on average for visits of three minutes or more; the
// every-third-day player meets 4-5 star creatures too.
const Check synthesesPerVisit = [](const Habit& h, const PacingRun& run) -> std::string {
    if (h.habit.every > 1 && run.samples.back().rareHarvests == 0)
        return fmt::format("no 4-5 star harvest in {} days", h.days);
    if (shortestVisitMinutes(h.habit) < 3) return {};
    const auto perVisit = synthesesPerVisitFromDayTwo(run);
    if (!perVisit || *perVisit < 1) return fmt::format("syntheses per visit from the second day {:.2f}", perVisit.value_or(0));
    return {};
};

// 5. No more than three spirits in one visit after the first day; the last spirit after three to six
// weeks of daily play, and within five months of weekend play.
const Check spiritsSpread = [](const Habit& h, const PacingRun& run) -> std::string {
    const double most = mostSpiritsInOneVisitAfterDayOne(run).value_or(0);
    if (most > 3) return fmt::format("{:.0f} spirits in one visit", most);
    const bool weekend = !h.habit.weekdays[0];
    const bool daily = h.habit.every == 1 && !weekend && h.habit.name != "eager";
    if (weekend && (!run.daysToLastSpirit || *run.daysToLastSpirit > 152))
        return fmt::format("days to the last spirit {}", run.daysToLastSpirit ? fmt::format("{:.1f}", *run.daysToLastSpirit) : "> 154");
    if (daily && (!run.daysToLastSpirit || *run.daysToLastSpirit < 21 || *run.daysToLastSpirit > 42))
        return fmt::format("days to the last spirit {}", run.daysToLastSpirit ? fmt::format("{:.1f}", *run.daysToLastSpirit) : "> 42");
    return {};
};

// 6. Five minutes a day or more meets a 4-star creature within a week and a 5-star within three; no habit
// harvests more than one in ten at 4-5 stars.
const Check rareCreatures = [](const Habit& h, const PacingRun& run) -> std::string {
    const PacingSample& last = run.samples.back();
    const double share = last.harvests ? double(last.rareHarvests) / last.harvests : 0;
    if (share > 0.10) return fmt::format("share of 4-5 star harvests {:.3f}", share);
    if (h.dailyMinutes < 5) return {};
    if (!run.daysToFirst4Star || *run.daysToFirst4Star > 7)
        return fmt::format("days to the first 4-star {}", run.daysToFirst4Star ? fmt::format("{:.1f}", *run.daysToFirst4Star) : "none");
    if (!run.daysToFirst5Star || *run.daysToFirst5Star > 21)
        return fmt::format("days to the first 5-star {}", run.daysToFirst5Star ? fmt::format("{:.1f}", *run.daysToFirst5Star) : "none");
    return {};
};

TEST(PacingTest, FirstSynthesisWithinFiveMinutesOfTheFirstVisit) {
    SKIP_UNDER_SANITIZERS();
    KEPT_BUT_FOR(broken(firstSynthesis, 0), "hourly: minutes to the first synthesis 60.4");
}

TEST(PacingTest, ASynthesisAVisitFromTheSecondDay) {
    SKIP_UNDER_SANITIZERS();
    KEPT_BUT_FOR(broken(synthesesPerVisit, 2), "eager: syntheses per visit from the second day 0.93; twice: syntheses per visit from the second day 0.05");
}

TEST(PacingTest, SpiritsComeOneOrTwoAVisitAndTheLastAfterWeeks) {
    SKIP_UNDER_SANITIZERS();
    KEPT_BUT_FOR(broken(spiritsSpread, 4), "eager: 5 spirits in one visit; hourly: days to the last spirit 13.3; daily: days to the last spirit > 42; lunch: 5 spirits in one visit; weekend: 6 spirits in one visit");
}

TEST(PacingTest, RareCreaturesAreMetEarlyAndStayRare) {
    SKIP_UNDER_SANITIZERS();
    KEPT_BUT_FOR(broken(rareCreatures, 6), "daily: days to the first 5-star 21.0; twice: days to the first 4-star none");
}

// 3 and 4, at each level on its own: an hour of open play (the tree untapped), and a visit after two hours
// and after a night away. A level-up never makes an hour worse, and from level 3 on a night brings
// clearly more than two hours (half as much again).
TEST(PacingTest, ALevelUpNeverMakesAnHourWorseAndANightCounts) {
    SKIP_UNDER_SANITIZERS();
    PlayerHabit hour;
    hour.name = "open-hour";
    hour.firstDay = {{0, 60}};
    hour.everyDay = {{0, 3600}};
    hour.tapTree = false;
    PlayerHabit away;
    away.name = "away";
    // A minute to set the level; then three minutes after two hours away, and three after a night.
    away.firstDay = {{0, 60}, {2 * 3600 + 60, 180}, {10 * 3600 + 240, 180}};
    away.tapTree = false;
    away.everyDay = away.firstDay;
    std::string found;
    int below = 0;
    for (int level = 1; level <= 10; ++level) {
        PacingOptions options;
        options.seed = 11;
        options.level = level;
        options.days = 2;
        const PacingRun open = test::cachedRun(hour, "open hour, tree untapped", options);
        EXPECT_TRUE(open.problems.empty()) << "level " << level << ": " << (open.problems.empty() ? "" : open.problems.front());
        const int perHour = open.samples.size() > 1 ? open.samples[1].visitHarvests : 0;
        if (perHour < below) found += fmt::format("level {}: {} harvests in an hour of play, {} below; ", level, perHour, below);
        below = perHour;
        if (level < 3) continue;
        options.days = 1;
        const PacingRun run = test::cachedRun(away, "2 h and 8 h away, tree untapped", options);
        EXPECT_TRUE(run.problems.empty()) << "level " << level << ": " << (run.problems.empty() ? "" : run.problems.front());
        if (run.samples.size() < 3) continue;
        const int afterTwo = run.samples[1].visitHarvests, afterNight = run.samples[2].visitHarvests;
        if (afterNight < 1.5 * afterTwo || afterNight <= afterTwo)
            found += fmt::format("level {}: {} harvests after a night, {} after two hours; ", level, afterNight, afterTwo);
    }
    KEPT_BUT_FOR(found,
                 "level 2: 62 harvests in an hour of play, 163 below; level 3: 10 harvests in an hour of play, 62 below; "
                 "level 3: 5 harvests after a night, 5 after two hours; level 4: 8 harvests after a night, 8 after two "
                 "hours; level 5: 12 harvests after a night, 12 after two hours; level 6: 18 harvests after a night, 18 "
                 "after two hours; level 7: 26 harvests after a night, 24 after two hours; ");
}

// The cache gives back a run exactly as it was played.
TEST(PacingRunsTest, ARunReadsBackAsItWasWritten) {
    PacingRun run;
    run.habit = "h";
    run.days = 3;
    run.seed = 7;
    run.spiritsForSale = 30;
    run.minutesToFirstSynthesis = 1.0 / 3;
    run.daysToFirst5Star = 2.5;
    PacingSample s;
    s.day = 0.1;
    s.visit = 1;
    s.orbsEarned = 1234567890123;
    s.zukanPercent = 100.0 / 48;
    s.visitMinutes = 2.0 / 3;
    run.samples = {s, s};
    LevelPace l;
    l.level = 2;
    l.hours = 1.0 / 7;
    l.laterVisitHarvests = 4;
    run.levels = {LevelPace{}, l};
    run.problems = {"tap: nothing at main:/UI/TreeTap"};
    PacingRun back;
    ASSERT_TRUE(test::runFromText(test::runToText(run), back));
    EXPECT_EQ(test::runToText(back), test::runToText(run));
    EXPECT_EQ(back.minutesToFirstSynthesis, run.minutesToFirstSynthesis);
    EXPECT_FALSE(back.daysToLastSpirit);
    EXPECT_EQ(back.samples[1].zukanPercent, s.zukanPercent);
    EXPECT_EQ(back.levels[1].hours, l.hours);
    EXPECT_EQ(back.problems, run.problems);
    // A run cut short (a process stopped while writing) is not taken for one.
    const std::string text = test::runToText(run);
    EXPECT_FALSE(test::runFromText(text.substr(0, text.size() - 4), back = PacingRun{}));
}

}  // namespace
}  // namespace hm

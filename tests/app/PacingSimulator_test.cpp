// The simulator itself: habit files, a visit as a start of the app, the same seed giving the same run,
// and the command that writes the CSV files and the plot.
#include "app/authoring/PacingSimulator.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/authoring/PacingPlot.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/TextMeasurer.h"
#include "data/TempDir.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/UserData.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// The whole run becomes one string, so two runs can be compared with a single equality check
// instead of sample by sample.
std::string csvOf(const PacingRun& run) {
    std::ostringstream out;
    writePacingCsv(run, out);
    return out.str();
}

// Plays the built-in habit named "daily". The lookup result is dereferenced unchecked, so that
// name must exist. Callers that only need the returned figures leave the save folder empty; a test
// that reads the save afterwards passes its own.
PacingRun playDaily(int days, uint64_t seed, const fs::path& saves = {}) {
    PacingOptions options;
    options.days = days;
    options.seed = seed;
    options.saveDir = saves;
    PacingRun run = simulateHabit(*findNamedHabit("daily"), options);
    return run;
}

// The file gives each setting a value of its own, and a # starts a comment both on a line of its
// own and after a setting. The checks follow the file's order, so a setting added to the format
// needs a line in the text and a check below.
TEST(PlayerHabitTest, AHabitFileSetsEverySetting) {
    test::TempDir dir;
    const std::string file = dir.write("weekend.habit",
                                       "# two short looks a day\n"
                                       "name weekend\n"
                                       "first 0:00 30m\n"
                                       "visit 0:00 90s\n"
                                       "visit 13:30 2m   # after lunch\n"
                                       "tree no\nfeed no\ntrade yes\nkeep 3\nwelcome no\ntaps 2\n"
                                       "days sat,sun\nevery 2\nreact 1s\nread 20\n");
    std::string error;
    const auto habit = readPlayerHabit(file, error);
    ASSERT_TRUE(habit) << error;
    EXPECT_EQ(habit->name, "weekend");
    ASSERT_EQ(habit->firstDay.size(), 1u);
    // Lengths are kept in seconds whatever unit the file used: 30m is 30 * 60 = 1800.
    EXPECT_EQ(habit->firstDay[0].seconds, 1800);
    ASSERT_EQ(habit->everyDay.size(), 2u);
    // A time of day is kept as seconds after midnight: 13:30 is 13.5 * 3600 = 48600.
    EXPECT_EQ(habit->everyDay[1].at, 13.5 * 3600);
    EXPECT_EQ(habit->everyDay[1].seconds, 120);
    // Addresses are compared, not contents, so visitsOfDay must hand back the habit's own list:
    // the first-day list for day 0, the everyday list from day 1 on.
    EXPECT_EQ(&habit->visitsOfDay(0), &habit->firstDay);
    EXPECT_EQ(&habit->visitsOfDay(1), &habit->everyDay);
    EXPECT_FALSE(habit->tapTree);
    EXPECT_FALSE(habit->feed);
    EXPECT_TRUE(habit->trade);
    EXPECT_EQ(habit->keep, 3);
    EXPECT_FALSE(habit->welcome);
    EXPECT_EQ(habit->tapsPerSecond, 2);
    // The week's flags start at Monday, so sat,sun sets indexes 5 and 6.
    EXPECT_EQ(habit->weekdays, (std::array<bool, 7>{false, false, false, false, false, true, true}));
    EXPECT_EQ(habit->every, 2);
    EXPECT_EQ(habit->reactSeconds, 1);
    EXPECT_EQ(habit->readPerSecond, 20);
}

TEST(PlayerHabitTest, ABadHabitFileNamesTheLineAndTheSetting) {
    struct Case {
        const char* text;
        // The text expected right after the file's path. A fault on a line starts with ":2:" or
        // the like, while a setting missing from the whole file has no line number and starts with
        // ": no". The visit cases sit on the edges of a day: 8:30 falls inside 8:00 to 9:00, and
        // 23:50 plus 1h would end at 0:50 the next day.
        const char* says;
    } cases[] = {
        {"name a\nvisit 25:00 1m\n", ":2: visit: wants the time of day as H:MM, got '25:00'"},
        {"name a\nvisit 8:00 5\n", ":2: visit: wants a length such as 90s, 5m or 1h, got '5'"},
        {"name a\nvisit 8:00 0m\n", ":2: visit: wants a length"},
        {"name a\nvisit 8:00 1h\nvisit 8:30 1m\n", ":3: visit: visits must come in time order and not overlap"},
        {"name a\nvisit 23:50 1h\n", ":2: visit: a visit runs past the end of its day"},
        {"name a\nvisit 8:00 1m\nkeep -1\n", ":3: keep: wants a whole number from 0 to 1000, got '-1'"},
        {"name a\nvisit 8:00 1m\ntaps 0\n", ":3: taps: wants a whole number from 1 to 20"},
        {"name a\nvisit 8:00 1m\nfeed maybe\n", ":3: feed: wants yes or no, got 'maybe'"},
        {"name a\nvisit 8:00 1m\nsleep 8h\n", ":3: unknown setting 'sleep'"},
        {"name a\nvisit 8:00 1m 2m\n", ":2: unexpected '2m' after the setting"},
        {"name ../a\nvisit 8:00 1m\n", ":1: name: wants a word"},
        {"visit 8:00 1m\n", ": no \"name\" line"},
        {"name a\ntree no\n", ": no \"visit\" line"},
        {"name a\nvisit 8:00 1m\ndays sat,sunday\n", ":3: days: wants weekdays such as sat,sun"},
        {"name a\nvisit 8:00 1m\nevery 0\n", ":3: every: wants a whole number of days from 1 to 365, got '0'"},
        {"name a\nvisit 8:00 1m\nreact 1m\n", ":3: react: wants a length up to 10s"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        const std::string file = dir.write("bad.habit", c.text);
        std::string error;
        EXPECT_FALSE(readPlayerHabit(file, error)) << c.text;
        // Searching for path and message joined together proves that the line number directly
        // follows the file's name, not merely that both occur somewhere.
        EXPECT_NE(error.find(file + c.says), std::string::npos) << c.text << " said: " << error;
    }
    std::string error;
    EXPECT_FALSE(readPlayerHabit((dir.path / "missing.habit").string(), error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST(PacingSimulatorTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    const PacingRun first = playDaily(4, 5), again = playDaily(4, 5), other = playDaily(4, 6);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(first.problems.empty()) << first.problems.front();
    EXPECT_EQ(csvOf(first), csvOf(again));
    EXPECT_NE(csvOf(first), csvOf(other));
    // A line a visit, each a day after the last, where the visit ended.
    ASSERT_EQ(first.samples.size(), 4u);
    // The day of a sample is a fraction taken at the end of the visit. A daily visit lasts 300
    // seconds, so the samples lie at 0.00347, 1.00347 and so on, while visit numbers count from 1.
    for (size_t i = 0; i < first.samples.size(); ++i) {
        EXPECT_NEAR(first.samples[i].day, double(i) + 300.0 / 86400, 1e-6);
        EXPECT_EQ(first.samples[i].visit, int(i) + 1);
    }
    EXPECT_GT(first.samples.back().harvests, first.samples.front().harvests);
    EXPECT_GT(first.samples.back().level, 1);
}

// A weekend player whose run starts on a Monday first plays on the Saturday; one who plays every third day
// plays days 0, 3, 6 and so on; every visit's figures are its own.
TEST(PacingSimulatorTest, VisitsFallOnTheHabitsWeekdaysAndEveryNthDay) {
    test::TempDir dir;
    // Day 0 is a Monday, so the weekends of a 14 day run are days 5, 6, 12 and 13. In the last
    // case the two settings combine: "every 2" does not mean even day numbers, which would give 6
    // and 12, but spaces the days out from the first Saturday played, giving 5 and 12.
    struct Case {
        const char* habit;
        std::vector<int> days;
    } cases[] = {
        {"name w\ndays sat,sun\nvisit 0:00 1m\n", {5, 6, 12, 13}},
        {"name t\nevery 3\nvisit 0:00 1m\n", {0, 3, 6, 9, 12}},
        {"name ws\ndays sat,sun\nevery 2\nvisit 0:00 1m\n", {5, 12}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto habit = readPlayerHabit(dir.write("h.habit", c.habit), error);
        ASSERT_TRUE(habit) << error;
        PacingOptions options;
        options.days = 14;
        const PacingRun run = simulateHabit(*habit, options);
        std::vector<int> days;
        int harvests = 0;
        for (const PacingSample& s : run.samples) {
            // The cut to a whole number drops the minute the visit took: 5.0007 becomes day 5.
            days.push_back(int(s.day));
            harvests += s.visitHarvests;
            EXPECT_NEAR(s.visitMinutes, 1, 1e-9);
            // The run's total must equal the sum of the visits' own harvests after every visit, so
            // a harvest counted twice or left out shows at the visit where it happened.
            EXPECT_EQ(harvests, s.harvests) << c.habit;
        }
        EXPECT_EQ(days, c.days) << c.habit;
    }
}

TEST(PacingSimulatorTest, EachVisitIsAStartOfTheAppAndEndsWithItsQuitSave) {
    test::TempDir saves;
    const PacingRun run = playDaily(3, 2, saves.path);
    ASSERT_EQ(run.samples.size(), 3u);
    SaveStore store;
    declareSaveLayout(store);
    const auto save = store.inspect(saves.path / SaveStore::kFileName);
    ASSERT_TRUE(save.whole());
    // The last save is the last visit's quit: two days and five minutes after the first start.
    EXPECT_NE(save.json.find("\"MainTime\": \"2027-01-06T08:05:00.0000000Z\""), std::string::npos) << save.json;
    // What the player held when the app closed is what the run reports.
    const std::string level = "\"Name\": \"WoodsLevel\",\n      \"Number\": " + std::to_string(run.samples.back().level);
    // The searched text includes the line break and indentation between name and number, which
    // ties the number to the WoodsLevel entry. A change in how the save is laid out therefore
    // fails here too.
    EXPECT_NE(save.json.find(level), std::string::npos);
}

// The simulator plays the game itself: its taps, made at their pixels after the same frames of a start at
// the same time with the same random seed, on a save of their own, end in the same save, byte for byte;
// the run reads the tutorial's pages and the summary of the time away, and a spirit's chapter.
TEST(PacingSimulatorTest, ASimulatedRunsTapsPlayedInTheGameEndInTheSameSave) {
    test::TempDir simulated, replayed, dir;
    std::string error;
    const auto habit = readPlayerHabit(dir.write("replay.habit", "name replay\nfirst 0:00 15m\nvisit 0:00 3m\nvisit 1:00 3m\n"), error);
    ASSERT_TRUE(habit) << error;
    PacingOptions options;
    options.days = 2;
    options.seed = 3;
    options.saveDir = simulated.path;
    options.recordTaps = true;
    const PacingRun run = simulateHabit(*habit, options);
    ASSERT_TRUE(run.problems.empty()) << run.problems.front();
    // Day 0 uses the single "first" visit and day 1 both everyday visits, so two days make three.
    ASSERT_EQ(run.visits.size(), 3u);
    // Overlays are gathered over all visits, as the tutorial and the summary of the time away need
    // not come up in the same one.
    std::set<std::string> overlays;
    for (const VisitTaps& v : run.visits) overlays.insert(v.overlays.begin(), v.overlays.end());
    EXPECT_TRUE(overlays.count("tutorial:/UI/Panel") && overlays.count("welcomeback:/UI/Panel"))
        << "the overlays read: " << overlays.size();
    ASSERT_GE(run.samples.back().chapters, 1);

    // The visits are replayed in order into one folder, so each boot goes on from the save the
    // previous visit's quit left there.
    for (const VisitTaps& v : run.visits) {
        Log log;
        log.setStderr(false);
        HeadlessRunner runner(v.at, log, v.seed);
        ASSERT_TRUE(runner.boot(replayed.path));
        // As the window does: a draw list every frame, a tap hit-tested on the last one.
        EstimatingTextMeasurer measurer;
        DrawListBuilder builder(&runner.sprites(), measurer);
        PointerInput pointer(runner.engine());
        // This index moves through the recorded taps once. It relies on them being in frame order,
        // and several taps may share a frame. A tap whose frame is not reached stops it short,
        // which the count after the loop catches.
        size_t next = 0;
        for (long long i = 1; i <= v.frames; ++i) {
            runner.frameAt(i, v.frameSeconds);
            const DrawList list = builder.build(runner.engine());
            for (; next < v.taps.size() && v.taps[next].frame == i; ++next) pointer.tap(list, {v.taps[next].x, v.taps[next].y});
        }
        EXPECT_EQ(next, v.taps.size());
        // Quitting writes the visit's last save, so it has to come before the next boot and before
        // the files are compared.
        runner.quit();
    }
    // Binary mode keeps the bytes as they are on disk, without line end translation.
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    SaveStore store;
    declareSaveLayout(store);
    const auto a = store.inspect(simulated.path / SaveStore::kFileName), b = store.inspect(replayed.path / SaveStore::kFileName);
    ASSERT_TRUE(a.whole() && b.whole());
    EXPECT_EQ(a.json, b.json);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole save files; the JSON
    // check before it shows a readable difference.
    EXPECT_TRUE(bytes(simulated.path / SaveStore::kFileName) == bytes(replayed.path / SaveStore::kFileName));
}

// One command line mixes a built-in habit with a habit file, and both must give the same kind of
// result.
TEST(PacingSimulatorTest, TheCommandWritesACsvPerHabitAndThePlot) {
    test::TempDir dir;
    const std::string habit = dir.write("lazy.habit", "name lazy\nvisit 0:00 1m\ntree no\n");
    std::ostringstream out, err;
    const int code = runCommandLine({"simulate", "daily", habit, "--days", "2", "--out", (dir.path / "out").string()},
                                    out, err);
    ASSERT_EQ(code, 0) << err.str();
    for (const char* name : {"daily", "lazy"}) {
        std::ifstream csv(dir.path / "out" / (std::string("pacing-") + name + ".csv"));
        std::string header, line;
        ASSERT_TRUE(std::getline(csv, header)) << name;
        // rfind with position 0 tests only the start of the line, so further columns may follow
        // these.
        EXPECT_EQ(header.rfind("habit,day,visit,level,orbs,held,zukan_percent,spirits,chapters", 0), 0u);
        int lines = 0;
        while (std::getline(csv, line)) {
            EXPECT_EQ(line.rfind(std::string(name) + ",", 0), 0u) << line;
            ++lines;
        }
        // Both habits make one visit a day, so two days give two lines below the header.
        EXPECT_EQ(lines, 2) << name;
        EXPECT_NE(out.str().find(std::string(name) + " over 2 days"), std::string::npos);
    }
    std::ifstream png(dir.path / "out" / "pacing.png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the three
    // characters from index 1. If the file is absent the buffer stays zero and the check fails.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The scratch saves are gone; only the results stay.
    EXPECT_TRUE(fs::exists(dir.path / "out" / "summary.txt"));
    // The four entries are the two CSV files, the plot and the summary; a scratch folder left
    // behind would make five.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "out"), fs::directory_iterator()), 4);
}

TEST(PacingSimulatorTest, BadHabitsAreRefusedBeforeAnythingRuns) {
    test::TempDir dir;
    const std::string bad = dir.write("bad.habit", "name x\nvisit 8:00 soon\n");
    // The file itself is valid; it is refused because its name line repeats the built-in "daily",
    // and the results are named after the habit.
    const std::string twice = dir.write("twice.habit", "name daily\nvisit 8:00 1m\n");
    struct Case {
        std::vector<std::string> line;
        const char* says;
    } cases[] = {
        {{"simulate", "weekly"}, "'weekly' is neither a habit (eager, hourly, daily) nor a habit file"},
        {{"simulate", bad}, ":2: visit: wants a length"},
        {{"simulate", "daily", twice}, "two habits are named 'daily'"},
        {{"simulate", "--days", "0"}, "--days wants a whole number from 1 to 3650"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        std::vector<std::string> line = c.line;
        line.push_back("--out");
        line.push_back((dir.path / "out").string());
        EXPECT_EQ(runCommandLine(line, out, err), kExitUsage) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // The exit code alone would not show that the command stopped early, so the absence of the
        // plot is checked as well.
        EXPECT_FALSE(fs::exists(dir.path / "out" / "pacing.png"));
    }
}

TEST(PacingPlotTest, AFileThatCannotBeWrittenIsSaidSo) {
    std::string error;
    // The folder does not exist, so the file cannot be created. The function must return false and
    // put the full path in the error.
    EXPECT_FALSE(writePacingPlot({}, "/no/such/folder/pacing.png", error));
    EXPECT_NE(error.find("/no/such/folder/pacing.png: cannot be written"), std::string::npos) << error;
}

}  // namespace
}  // namespace hm

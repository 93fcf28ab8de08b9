/*
 * Runs command lines through runCommandLine and parseCommandLine and checks the exit code, both
 * output streams, the error text and the parsed values. Several tests walk flagTable() and
 * commandTable() instead of listing flags by hand, then compare the names they met with a fixed
 * list, so a new or lost row shows up. Lines are written as plain strings and cut into arguments
 * by split, while withValue supplies a value that suits a flag's kind. The last test runs a
 * content check on a copied folder and then looks at the process's default folder again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/CommandLine.h"
#include "platform/core/ContentFolder.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

// Cuts at whitespace with no quoting: several blanks in a row give no empty argument, an empty
// line gives no arguments, and an argument holding a space cannot be written this way.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(CommandLineTest, BadLinesGetOneLineNamingTheFlagAndExitTwo) {
    struct Case {
        const char* line;
        // Needs to be only a part of the error, so a row can pin the whole range or just the
        // flag's name.
        const char* mentions;
    } cases[] = {
        {"--frames", "--frames needs a value"},
        {"--frames -3", "--frames wants a whole number"},
        {"--frames 1.5", "--frames wants a whole number"},
        {"--frame-seconds 0", "--frame-seconds wants a number of seconds"},
        {"--frame-seconds nan", "--frame-seconds"},
        {"--frame-seconds 1e300", "--frame-seconds wants a number of seconds greater than 0 and at most"},
        {"--frame-seconds 900000000000", "at most 31622400 (a year)"},
        {"--now 2026-01-01", "--now wants an ISO-8601 UTC time"},
        {"--now 2026-01-01T00:00:00+09:00", "--now"},
        {"--pause-every 0", "--pause-every wants a whole number from 1 to"},
        {"--bogus", "unknown flag --bogus"},
        {"--headless=yes", "--headless takes no value"},
        {"frobnicate", "unknown command 'frobnicate'"},
        {"help --frames 3", "'help' does not take --frames"},
        {"save show extra", "'save show': unexpected argument 'extra'"},
        {"save", "'save' wants one of: show, verify"},
        {"--content-dir /no/such/folder/here", "--content-dir wants an existing folder"},
        {"content check --content-dir /no/such/folder/here", "--content-dir wants an existing folder"},
        {"content check . --content-dir .", "'content check' takes its folder once"},
        {"--size 1080", "--size wants a size in pixels WxH"},
        {"--size 1080x", "--size wants a size in pixels WxH"},
        {"--size 1080x2340x1", "--size wants a size in pixels WxH"},
        {"--size 32x960", "each from 64 to 8192"},
        {"--size 540x99999", "each from 64 to 8192"},
        {"--safe-area 0,88,0", "--safe-area wants four whole numbers"},
        {"--safe-area 0,-8,0,0", "--safe-area wants four whole numbers"},
        {"--headless --size 540x960 --safe-area 270,0,270,0", "leaves nothing of a 540x960 screen"},
        {"save show --size 540x960", "'save show' does not take --size"},
        // Numbers past what the flag holds are refused, never cut down to fit.
        {"simulate --days 134217728", "--days wants a whole number from 1 to 3650, got '134217728'"},
        {"simulate --days 2147483648", "--days wants a whole number from 1 to 3650, got '2147483648'"},
        {"simulate --days 4294967297", "--days wants a whole number from 1 to 3650, got '4294967297'"},
        {"--headless --frames 4294967297", "--frames wants a whole number from 0 to 1000000000, got '4294967297'"},
        {"simulate --seed 99999999999999999999", "--seed wants a whole number from 0 to 9223372036854775807"},
        // A screen that is not there is a mistyped name, answered with the names there are.
        {"--headless --scene mian", "--scene: no scene \"mian\" in "},
        {"--headless --scene ../../etc/passwd", "; the scenes are: advert, chapter, feed, "},
        // Taps that can name nothing.
        {"--headless --tap tag:", "--tap wants a tag after tag: (tag:shoku), got 'tag:'"},
        {"--headless --tap :/UI/TreeTap", "--tap wants a scene's name before :/"},
    };
    for (auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runCommandLine(split(c.line), out, err), kExitUsage) << c.line;
        const std::string text = err.str();
        EXPECT_NE(text.find(c.mentions), std::string::npos) << c.line << " -> " << text;
        // The first newline has to be the last character, so a second line fails, and so does text
        // without a closing newline. Empty text would pass, both sides being npos, but the check
        // for the mention above fails on it.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line for " << c.line;
        // Nothing on the normal output shows that the line was refused before a command printed
        // anything.
        EXPECT_EQ(out.str(), "") << c.line;
    }
}

// Every whole-number flag of the table takes its largest value and refuses the next one and the values
// that wrapped before (past an int, past 32 bits, past 64), naming the flag.
TEST(CommandLineTest, EveryWholeNumberFlagRefusesWhatDoesNotFitNamingTheFlag) {
    std::vector<std::string> checked;
    for (const FlagDef& f : flagTable()) {
        if (f.value != FlagValue::Count && f.value != FlagValue::Positive) continue;
        checked.push_back(f.name);
        // The first command that lists the flag is kept; later matches leave it alone. The flag
        // has to be tried under a command that takes it, or the parse would fail for another
        // reason than the value.
        const CommandDef* taker = nullptr;
        for (const CommandDef& c : commandTable())
            if (std::find(c.flags.begin(), c.flags.end(), f.name) != c.flags.end()) taker = taker ? taker : &c;
        // Has to stop the test here, because the next line reads through the pointer.
        ASSERT_TRUE(taker) << f.name;
        std::vector<std::string> line = split(taker->words);
        // Without --headless a headless-only flag would be refused for the kind of run, even with
        // a good value.
        if (f.run == FlagRun::HeadlessOnly || taker->words.empty()) line.push_back("--headless");
        // Works on a copy of the line, so each value is tried with the same arguments before it.
        auto with = [&](const std::string& value) {
            std::vector<std::string> l = line;
            l.push_back(f.name);
            l.push_back(value);
            return l;
        };
        std::string error;
        EXPECT_TRUE(parseCommandLine(with(std::to_string(f.most)), error)) << f.name << " " << f.most << ": " << error;
        // Adding a digit gives ten times the limit, 3650 becoming 36500. The others are 2^31, 2^32
        // + 1, 2^63 and 2^64 + 1; cut to 32 or 64 bits, the two ending in + 1 would come out as a
        // harmless looking 1.
        for (const std::string bad : {std::to_string(f.most) + "0", std::string("2147483648"), std::string("4294967297"),
                                      std::string("9223372036854775808"), std::string("18446744073709551617")}) {
            // Compared as text because some of these numbers fit no 64-bit integer. Fewer digits
            // means smaller, and at equal length text order is number order. With a limit of
            // 9223372036854775807, 2147483648 is skipped as shorter, while 9223372036854775808 has
            // the same 19 digits, sorts after it and is tried.
            if (bad.size() < std::to_string(f.most).size() || (bad.size() == std::to_string(f.most).size() && bad <= std::to_string(f.most)))
                continue;  // a value the flag holds
            // Cleared so that the message for the value before cannot satisfy the search below.
            error.clear();
            EXPECT_FALSE(parseCommandLine(with(bad), error)) << f.name << " " << bad;
            EXPECT_NE(error.find(f.name + " wants a whole number from "), std::string::npos) << error;
        }
    }
    // Fails when a whole-number flag is added, dropped or moved in the table, and also if the loop
    // skipped everything and so tested nothing.
    EXPECT_EQ(checked, (std::vector<std::string>{"--frames", "--pause-every", "--days", "--seed", "--seeds"}));
}

TEST(CommandLineTest, HelpListsEveryCommandAndFlag) {
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"--help"}, out, err), 0);
    for (auto& c : commandTable()) EXPECT_NE(out.str().find("hollowmere " + c.words), std::string::npos) << c.words;
    for (auto& f : flagTable()) EXPECT_NE(out.str().find(f.name), std::string::npos) << f.name;
}

// A value each kind of flag accepts, so a rule on the kind of run is all that can fail.
std::vector<std::string> withValue(const FlagDef& f) {
    // There is no default label; the return after the switch covers a value outside the listed
    // kinds by giving the flag alone.
    switch (f.value) {
        case FlagValue::None: return {f.name};
        case FlagValue::Count:
        case FlagValue::Positive: return {f.name, "3"};
        case FlagValue::Seconds: return {f.name, "0.5"};
        case FlagValue::UtcTime: return {f.name, "2026-01-01T00:00:00Z"};
        case FlagValue::Text: return {f.name, "tag:shoku"};
        // A folder flag wants a folder that exists, and the current one does wherever the tests
        // run.
        case FlagValue::Folder: return {f.name, "."};
        case FlagValue::Size: return {f.name, "390x844"};
        case FlagValue::Insets: return {f.name, "0,47,0,34"};
    }
    return {f.name};
}

TEST(CommandLineTest, EachFlagsRunRuleComesFromItsRowInTheTable) {
    std::vector<std::string> ruled;
    for (auto& f : flagTable()) {
        if (f.run == FlagRun::Either) continue;
        ruled.push_back(f.name);
        std::vector<std::string> line = withValue(f);
        std::string error;
        EXPECT_FALSE(parseCommandLine(line, error)) << f.name;
        // Built from the row's own reason, so rewording it in the table needs no change here.
        const std::string wanted = f.name + " needs --headless (" + f.runReason + ")";
        EXPECT_NE(error.find(wanted), std::string::npos) << f.name << " -> " << error;
        // The same line with only --headless added has to pass, which proves that its absence was
        // the sole cause of the refusal.
        line.push_back("--headless");
        error.clear();
        EXPECT_TRUE(parseCommandLine(line, error)) << f.name << " -> " << error;
    }
    // The clock flags and the timed taps carry the rules; a table that lost one would let the window take it.
    EXPECT_EQ(ruled, (std::vector<std::string>{"--frame-seconds", "--now", "--draw-list", "--tap-script", "--pause-every"}));
}

TEST(CommandLineTest, ValuesParseInBothSpellingsAndAnywhereAfterTheCommand) {
    std::string error;
    // Covers --flag=value as one argument and --flag value as two, with a flag that takes no value
    // standing between them.
    auto inv = parseCommandLine(split("--frames=12 --headless --now 2026-05-01T10:00:00.5Z --frame-seconds 0.25"), error);
    ASSERT_TRUE(inv) << error;
    // A line that starts with a flag belongs to the command whose words are empty.
    EXPECT_EQ(inv->command->words, "");
    EXPECT_TRUE(inv->has("--headless"));
    EXPECT_EQ(inv->integer("--frames", 0), 12);
    EXPECT_DOUBLE_EQ(inv->seconds("--frame-seconds", 0), 0.25);
    // The last argument counts ten-millionths of a second, so the .5 in the text is 5'000'000.
    EXPECT_EQ(inv->time("--now"), DateTime::fromCivil(2026, 5, 1, 10, 0, 0, 5'000'000));
    // The flag is not on the line, so the fallback passed in comes back.
    EXPECT_EQ(inv->integer("--pause-every", 7), 7);
    int w = 0, h = 0, insets[4] = {};
    ASSERT_TRUE(parseScreenSize("1536x2048", w, h));
    EXPECT_EQ(w, 1536);
    EXPECT_EQ(h, 2048);
    ASSERT_TRUE(parseInsets("12,88,0,68", insets));
    // Packs the four insets into one number, two digits each, so one comparison checks values and
    // order: 12000000 + 880000 + 0 + 68 = 12880068. This works only while each inset is below 100.
    EXPECT_EQ(insets[0] * 1000000 + insets[1] * 10000 + insets[2] * 100 + insets[3], 12880068);
}

TEST(CommandLineTest, ContentDirPointsOneRunAtAnotherFolder) {
    const std::string shipped = ContentFolder::defaultRoot();
    test::TempFolder copy;
    // Only the tables are copied, so the check has to succeed on a folder without scenes.
    std::filesystem::copy(std::filesystem::path(shipped) / "tables", copy / "tables", std::filesystem::copy_options::recursive);
    std::ostringstream out, err;
    // The arguments are given as a list, not through split, so a temporary path with a space in it
    // stays one argument.
    ASSERT_EQ(runCommandLine({"content", "check", "--content-dir", copy.path().string()}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("content check: " + copy.path().string() + ": "), std::string::npos) << out.str();
    // The next run in the process is back on the built-in folder.
    EXPECT_EQ(ContentFolder::defaultRoot(), shipped);
}

}  // namespace
}  // namespace hm

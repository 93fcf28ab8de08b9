#include "app/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "app/authoring/ContentBundle.h"
#include "app/authoring/ContentCommand.h"
#include "app/authoring/GraphCommand.h"
#include "app/authoring/UnplacedClasses.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/Language.h"
#include "app/ScriptedTaps.h"
#include "app/authoring/SimulateCommand.h"
#include "app/StartTrace.h"
#include "app/frontend/GameWindow.h"
#include "platform/core/ContentFolder.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"

namespace hm {

namespace {

// Declared ahead because commandTable stores their addresses, while their bodies stand at the end,
// after the helpers they share. The number each one returns is passed on unchanged by
// runCommandLine.
int runPlay(const Invocation& inv);
int runHelp(const Invocation& inv);
int runSaveShow(const Invocation& inv);
int runSaveVerify(const Invocation& inv);
int runSaveBackups(const Invocation& inv);
int runSaveRestore(const Invocation& inv);
int runSaveExport(const Invocation& inv);
int runSaveImport(const Invocation& inv);

}  // namespace

namespace {
// Frames are counted in an int where a window steps them.
constexpr long long kMostFrames = 1'000'000'000;
// Ten years of visits: past that a simulation would run for days, and its day counts would not fit.
constexpr long long kMostSimulatedDays = 3650;
}  // namespace

// Every flag the program knows. To add one: a row here, and its name in the commands that take it.
const std::vector<FlagDef>& flagTable() {
    static const std::vector<FlagDef> flags = {
        {"--help", FlagValue::None, "", "show this text and exit"},
        {"--version", FlagValue::None, "", "print the program's name and version and exit"},
        {"--headless", FlagValue::None, "", "run without a window: step the frames, then quit as the app quits"},
        {"--frames", FlagValue::Count, "N", "frames to step before quitting (default 60, at most 1000000000)",
         FlagRun::Either, {}, kMostFrames},
        {"--frame-seconds", FlagValue::Seconds, "S", "seconds the clock advances per frame (default 1/60)",
         FlagRun::HeadlessOnly, "the window runs on the real clock"},
        {"--now", FlagValue::UtcTime, "TIME", "UTC start time, ISO-8601, e.g. 2026-01-01T09:00:00Z (default: now)",
         FlagRun::HeadlessOnly, "the window runs on the real clock"},
        {"--save-dir", FlagValue::Text, "DIR",
         "folder of save.db (default $XDG_DATA_HOME/hollowmere, or ~/.local/share/hollowmere)"},
        {"--screenshot", FlagValue::Text, "FILE",
         "write the last frame as a PNG (of the --size), drawn offscreen when headless"},
        {"--size", FlagValue::Size, "WxH",
         "the screen in pixels: the window's size, or the picture's when headless (default 540x960); "
         "1080x2340 is a 19.5:9 phone, 1536x2048 a 3:4 tablet, 1280x720 a landscape window"},
        {"--safe-area", FlagValue::Insets, "L,T,R,B",
         "pixels lost at the left, top, right and bottom edges, as a phone's notch, corners and home bar "
         "take them (default 0,0,0,0), e.g. 0,88,0,68"},
        {"--draw-list", FlagValue::Text, "FILE",
         "write the last frame's draw list as JSON (what the browser front end draws), laid out offscreen",
         FlagRun::HeadlessOnly, "it is laid out from the offscreen frame"},
        {"--lang", FlagValue::Text, "ja|zh|en", "the language of the game for this run (default: the one saved in the settings, else the system's: LC_ALL, LC_MESSAGES, LANG)"},
        {"--tap", FlagValue::Text, "X,Y|PATH",
         "test hook: tap the object at PATH (/UI/TreeTap, main:/UI/TreeTap, tag:shoku for every seed, or back for "
         "the back key); may be given more than once. In the window: where the object is drawn, in order, each on "
         "the first frame that shows it from the tenth on and ten frames after the one before; a pixel X,Y (one) "
         "is tapped after the tenth frame. With --headless: after the frames, each after a frame of its own, and "
         "one more frame after the last before the picture or draw list is taken"},
        {"--tap-script", FlagValue::Text, "FILE",
         "with --headless: timed taps, one per line \"SECONDS PATH [TIMES]\", one after each frame from SECONDS "
         "after the start; those not made by the last frame follow it, each after a frame of its own",
         FlagRun::HeadlessOnly, "timed taps run on the manual clock; the window takes --tap in order"},
        {"--scene", FlagValue::Text, "NAME", "the screen to show after the system scene (default main)"},
        {"--content-dir", FlagValue::Folder, "DIR",
         "the content folder (tables, scenes, art) to run on (default: ../share/games/hollowmere beside the "
         "program when installed, else the source tree's)"},
        {"--verbose", FlagValue::None, "",
         "show every line of the game's log on the terminal (without it, only warnings and errors; the window's "
         "log file keeps everything)"},
        {"--trace-start", FlagValue::None, "",
         "print where the start went: each phase up to the first frame shown (headless: to the end of the run), "
         "in ms since the program began"},
        {"--trace-states", FlagValue::None, "",
         "print each state a state machine enters (with its behaviours) and each command a flowchart runs, one "
         "line each with the frame and the object, as the run goes"},
        {"--layout", FlagValue::None, "",
         "content check: open every screen of layout.yaml at every phone shape and language, and name each label "
         "whose text leaves its box, each pair of tappable things that overlap, each one outside the safe area, each two "
         "labels of a row whose words run into each other and each picture slot drawn empty"},
        {"--pause-every", FlagValue::Positive, "K",
         "test hook: report a pause and a resume every K frames, so the game saves each time",
         FlagRun::HeadlessOnly, "the window runs on the real clock", kMostFrames},
        {"--dot", FlagValue::Text, "FILE", "content graph: also write the graphs as Graphviz source to FILE"},
        {"--svg", FlagValue::Text, "FILE", "content graph: also draw the graphs into FILE as SVG (Graphviz's dot)"},
        {"--png", FlagValue::Text, "FILE", "content graph: also draw the graphs into FILE as PNG (Graphviz's dot)"},
        {"--days", FlagValue::Positive, "N", "days of play to simulate (default 42, at most 3650: ten years)",
         FlagRun::Either, {}, kMostSimulatedDays},
        {"--seed", FlagValue::Count, "S", "the random seed of a simulation (default 1): the same seed, the same run"},
        {"--seeds", FlagValue::Positive, "N",
         "simulate each habit N times, from --seed on (default 1, at most 100): the summary gives the median and the "
         "range, the plot a band",
         FlagRun::Either, {}, 100},
        {"--out", FlagValue::Text, "DIR", "the folder a simulation writes its CSV files and plot to (default ./pacing)"},
    };
    return flags;
}

// Every command. To add one: a row here with its words, its flags and the function that runs it.
const std::vector<CommandDef>& commandTable() {
    static const std::vector<CommandDef> commands = {
        {"", "", 0, 0, "play in a window (540 x 960 unless --size, resizable); with --headless, step frames without one",
         {"--headless", "--frames", "--frame-seconds", "--now", "--save-dir", "--pause-every", "--screenshot", "--lang",
          "--tap", "--tap-script", "--scene", "--content-dir", "--size", "--safe-area", "--draw-list", "--trace-start",
          "--trace-states", "--verbose"},
         runPlay},
        {"save show", "", 0, 0, "print the whole save as one JSON object, one member per key", {"--save-dir"},
         runSaveShow},
        {"save verify", "", 0, 0, "check that the save reads back whole (exit 0), or say what is wrong (exit 1)",
         {"--save-dir"}, runSaveVerify},
        {"save backups", "", 0, 0,
         "list the backups of the save (the last 5, and one a day for 7 days) and any unreadable save kept aside",
         {"--save-dir"}, runSaveBackups},
        {"save restore", "NAME", 1, 1,
         "put the backup or kept save NAME (from save backups) in place of the save, backing the save up first",
         {"--save-dir"}, runSaveRestore},
        {"save export", "FILE", 1, 1, "write the save to FILE as one checked text file, to keep or to carry elsewhere",
         {"--save-dir"}, runSaveExport},
        {"save import", "FILE", 1, 1,
         "put the save exported to FILE in place of the save, backing the save up first; a damaged, altered or "
         "newer file is refused and nothing changes",
         {"--save-dir"}, runSaveImport},
        {"simulate", "[HABIT|FILE ...]", 0, 8,
         "play the shipped content headless for days under player habits (eager, hourly, daily, or a habit "
         "file; default all three) and write a CSV a habit and the plot pacing.png to --out; with --save-dir, "
         "each habit's save is kept in DIR/HABIT to play on from",
         {"--days", "--seed", "--seeds", "--out", "--now", "--content-dir", "--save-dir"}, runSimulate},
        {"help", "", 0, 0, "show this text", {}, runHelp},
        {"content check", "[DIR]", 0, 1,
         "check the tables and scene files under DIR (default: --content-dir, or the game's content folder); "
         "every problem as file:line: message; with --layout also every screen at every shape and language",
         {"--content-dir", "--layout"}, runContentCheck},
        {"content classes", "[NAME]", 0, 1,
         "the reference of every class a scene file may name (or of NAME): its fields, their kinds, defaults "
         "and meanings",
         {}, runContentClasses},
        {"content graph", "SCENE[:OBJECT]", 1, 1,
         "what the state machines and flowcharts of SCENE (or of OBJECT, such as main:@Seed, and the objects "
         "below it) do: states with their behaviours, transitions and the parameters each names; blocks with "
         "what starts them and their commands",
         {"--content-dir", "--dot", "--svg", "--png"}, runContentGraph},
        {"content unplaced", "[DIR]", 0, 1,
         "the classes the game registers that no shipped scene places, each with its reason from "
         "unplaced.yaml; exit 1 when one has none, or when one listed there is placed now",
         {}, runContentUnplaced},
        {"content bundle", "FILE", 1, 1,
         "check the content (--content-dir, or the game's content folder) and write it to FILE as the browser "
         "build reads it: tables, scene trees, picture sizes and line breaks",
         {"--content-dir"}, runContentBundle},
    };
    return commands;
}

namespace {

// 366 * 24 * 3600 = 31,622,400 seconds. The message in checkValue spells the same number out, so
// the two have to change together.
constexpr double kMaxFrameSeconds = 366.0 * 24 * 3600;

// Gives null for a name without a row; parseCommandLine, checkRuns and helpText each test for
// that. The names are compared whole, dashes included.
const FlagDef* findFlag(const std::string& name) {
    for (auto& f : flagTable())
        if (f.name == name) return &f;
    return nullptr;
}

// Digits only, as many as a 64-bit signed number holds; larger is no value at all.
bool parseWhole(const std::string& text, long long& out) {
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    const unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || n > static_cast<unsigned long long>(kMostWhole)) return false;
    out = static_cast<long long>(n);
    return true;
}

bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    // strtod sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "1.5s" stops at the s and is refused. strtod also reads
    // "inf" and "nan", which isfinite turns away, and "1e999" fails through errno.
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Empty when the value suits the flag, else what is wrong.
std::string checkValue(const FlagDef& flag, const std::string& value) {
    long long n = 0;
    double d = 0;
    switch (flag.value) {
        case FlagValue::None: return {};
        case FlagValue::Count:
        case FlagValue::Positive: {
            // A value past what the flag's number holds is refused, never cut down to fit.
            const long long least = flag.value == FlagValue::Count ? 0 : 1;
            return parseWhole(value, n) && n >= least && n <= flag.most
                       ? ""
                       : fmt::format("wants a whole number from {} to {}", least, flag.most);
        }
        case FlagValue::Seconds:
            // Up to a year a frame: past that a frame would step the clock beyond any date it can show.
            return parseReal(value, d) && d > 0 && d <= kMaxFrameSeconds
                       ? ""
                       : "wants a number of seconds greater than 0 and at most 31622400 (a year)";
        case FlagValue::UtcTime:
            return DateTime::parseIso(value) ? "" : "wants an ISO-8601 UTC time such as 2026-01-01T09:00:00Z";
        case FlagValue::Text: return value.empty() ? "wants a value" : "";
        case FlagValue::Size: {
            int w = 0, h = 0;
            return parseScreenSize(value, w, h) ? "" : "wants a size in pixels WxH such as 1080x2340, each from 64 to 8192";
        }
        case FlagValue::Insets: {
            int insets[4];
            return parseInsets(value, insets) ? "" : "wants four whole numbers of pixels L,T,R,B such as 0,88,0,68";
        }
        case FlagValue::Folder: {
            std::error_code ec;
            return !value.empty() && std::filesystem::is_directory(value, ec) ? "" : "wants an existing folder";
        }
    }
    return {};
}

// Whole numbers separated by one character `sep`, exactly `count` of them.
bool parseWholeList(const std::string& text, char sep, long long* out, size_t count) {
    // For "1080x2340" and two numbers: the first piece ends at 4 and gives 1080, start moves to 5,
    // and the second runs to the end and gives 2340. "1080x" leaves an empty second piece, which
    // parseWhole refuses. On failure `out` may already hold the earlier numbers.
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        // The last piece takes all the remaining text, so one separator too many is caught: in
        // "1x2x3" the second piece is "2x3", which is no whole number.
        const size_t end = i + 1 < count ? text.find(sep, start) : text.size();
        if (end == std::string::npos || !parseWhole(text.substr(start, end - start), out[i])) return false;
        start = end + 1;
    }
    return true;
}

// Picks the command with the most words that match the start of the line, and tells in `used` how
// many words it took up. "save show" uses two. "save" alone matches no command, so the result is
// the playing row with `used` 0, and the word is left over for parseCommandLine to complain about.
const CommandDef* matchCommand(const std::vector<std::string>& words, size_t& used) {
    const CommandDef* best = nullptr;
    size_t bestWords = 0;
    for (auto& c : commandTable()) {
        if (c.words.empty()) {
            // Taken only while nothing better is found, so the fallback row may stand anywhere in
            // the table without displacing a real match.
            if (!best) best = &c;
            continue;
        }
        // Split the command's words and compare with the leading plain words of the line.
        std::vector<std::string> parts;
        size_t start = 0;
        // The `<=` lets the loop end cleanly after the last word: for "save show", of length 9,
        // the pieces end at 4 and 9, and start then becomes 10.
        while (start <= c.words.size()) {
            size_t sp = c.words.find(' ', start);
            if (sp == std::string::npos) sp = c.words.size();
            parts.push_back(c.words.substr(start, sp - start));
            start = sp + 1;
        }
        // Skips a command longer than the line, which also keeps words[i] below in bounds, and one
        // no longer than the best so far, so the earlier of two equal matches would win.
        if (parts.size() > words.size() || parts.size() <= bestWords) continue;
        bool same = true;
        for (size_t i = 0; i < parts.size(); ++i) same = same && parts[i] == words[i];
        if (same) {
            best = &c;
            bestWords = parts.size();
        }
    }
    used = bestWords;
    return best;
}

// Empty when every flag given suits the kind of run (window or --headless), else what is wrong.
std::string checkRuns(const Invocation& inv) {
    const bool headless = inv.has("--headless");
    for (auto& [name, values] : inv.repeated) {
        const FlagDef* flag = findFlag(name);
        // A headless run accepts whatever flags the command takes; only a window run can break the
        // rule below.
        if (headless || !flag) continue;
        if (flag->run == FlagRun::HeadlessOnly)
            return fmt::format("{} needs --headless ({})", name, flag->runReason);
    }
    return {};
}

// The full form for the usage lines of the help, where playing is the bare program name.
std::string commandName(const CommandDef& c) { return c.words.empty() ? "hollowmere" : "hollowmere " + c.words; }
// How an error line names the command (the line itself starts with "hollowmere: ").
std::string quotedCommand(const CommandDef& c) { return c.words.empty() ? "playing" : "'" + c.words + "'"; }

}  // namespace

bool parseScreenSize(const std::string& text, int& width, int& height) {
    // Both numbers are read and checked before either result is written, so a refused text leaves
    // the caller's width and height as they were. The limits themselves, 64 and 8192, are allowed.
    long long v[2];
    if (!parseWholeList(text, 'x', v, 2)) return false;
    for (long long n : v)
        if (n < 64 || n > 8192) return false;
    width = int(v[0]), height = int(v[1]);
    return true;
}

// The reference to an array of four makes the compiler check the length passed in. No lower limit
// is tested, because parseWhole already refuses a minus sign.
bool parseInsets(const std::string& text, int (&insets)[4]) {
    long long v[4];
    if (!parseWholeList(text, ',', v, 4)) return false;
    for (int i = 0; i < 4; ++i) {
        // Insets ahead of a refused one have been written by then: "0,88,9000,0" stores 0 and 88
        // before it fails. A caller should use the array only when the answer is true.
        if (v[i] > 8192) return false;
        insets[i] = int(v[i]);
    }
    return true;
}

std::optional<Invocation> parseCommandLine(const std::vector<std::string>& argv, std::string& error) {
    // The command is the leading words that are not flags.
    std::vector<std::string> words;
    for (auto& a : argv) {
        if (a.rfind("-", 0) == 0) break;
        words.push_back(a);
    }
    size_t used = 0;
    const CommandDef* command = matchCommand(words, used);
    Invocation inv;
    inv.command = command;
    for (size_t i = used; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a.rfind("-", 0) != 0) {
            inv.args.push_back(a);
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        if (auto eq = a.find('='); eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        if (name == "-h") name = "--help";
        const FlagDef* flag = findFlag(name);
        // --help and --version are understood everywhere.
        const bool taken = flag && (name == "--help" || name == "--version" || std::find(command->flags.begin(), command->flags.end(),
                                                                   name) != command->flags.end());
        if (!taken) {
            error = flag ? fmt::format("{} does not take {} (see --help)", quotedCommand(*command), name)
                         : fmt::format("unknown flag {} (see --help)", name);
            return std::nullopt;
        }
        if (flag->value == FlagValue::None) {
            if (inlineValue) {
                error = fmt::format("{} takes no value", name);
                return std::nullopt;
            }
        } else if (!inlineValue) {
            if (i + 1 >= argv.size()) {
                error = fmt::format("{} needs a value: {} {}", name, name, flag->valueName);
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (std::string why = checkValue(*flag, value); !why.empty()) {
            error = fmt::format("{} {}, got '{}'", name, why, value);
            return std::nullopt;
        }
        inv.flags[name] = value;
        inv.repeated[name].push_back(value);
    }
    if (inv.has("--help") || inv.has("--version")) return inv;
    // Window or --headless is a choice of playing only; other commands run no window.
    if (std::string why = command->words.empty() ? checkRuns(inv) : ""; !why.empty()) {
        error = why;
        return std::nullopt;
    }
    const int n = int(inv.args.size());
    if (n > command->maxArgs && command->words.empty()) {
        // A word that is no command: say which commands start with it, if any.
        std::string known;
        for (auto& c : commandTable())
            if (c.words.rfind(inv.args.front() + " ", 0) == 0)
                known += (known.empty() ? "" : ", ") + c.words.substr(inv.args.front().size() + 1);
        error = known.empty() ? fmt::format("unknown command '{}' (see --help)", inv.args.front())
                              : fmt::format("'{}' wants one of: {} (see --help)", inv.args.front(), known);
        return std::nullopt;
    }
    if (n > command->maxArgs) {
        error = fmt::format("{}: unexpected argument '{}' (see --help)", quotedCommand(*command),
                            inv.args[size_t(command->maxArgs)]);
        return std::nullopt;
    }
    if (n < command->minArgs) {
        error = fmt::format("{} needs {} (see --help)", quotedCommand(*command), command->argsUsage);
        return std::nullopt;
    }
    return inv;
}

std::string versionText() { return std::string("hollowmere ") + HM_VERSION; }

// Built from the two tables on each call, in the order of their rows, so the order there is the
// order a reader sees.
std::string helpText() {
    std::string out = "Hollowmere: an idle collection game.\n\nUsage:\n";
    for (auto& c : commandTable()) {
        std::string usage = commandName(c);
        if (!c.argsUsage.empty()) usage += " " + c.argsUsage;
        for (auto& f : c.flags) {
            const FlagDef* def = findFlag(f);
            // A name without a row in flagTable is still printed, just without a value, rather
            // than read through a null pointer.
            usage += def && !def->valueName.empty() ? fmt::format(" [{} {}]", f, def->valueName)
                                                    : fmt::format(" [{}]", f);
        }
        out += fmt::format("  {}\n      {}\n", usage, c.help);
    }
    out += "\nFlags:\n";
    for (auto& f : flagTable()) {
        std::string left = f.valueName.empty() ? f.name : f.name + " " + f.valueName;
        const char* rule = f.run == FlagRun::HeadlessOnly ? " (with --headless only)" : "";
        // The left column is 20 wide and its longest entry, "--safe-area L,T,R,B", takes 19. A
        // longer one would push its own help text out of line.
        out += fmt::format("  {:<20} {}{}\n", left, f.help, rule);
    }
    out += "\nExit status: 0 done, 1 the command failed, 2 a bad command line.\n";
    return out;
}

// Every value of a flag in the order typed, or an empty list when it was not given. --tap needs
// this, as `text` would answer with the last one alone.
std::vector<std::string> Invocation::all(const std::string& flag) const {
    auto it = repeated.find(flag);
    return it == repeated.end() ? std::vector<std::string>{} : it->second;
}

std::string Invocation::text(const std::string& flag, const std::string& fallback) const {
    auto it = flags.find(flag);
    return it == flags.end() ? fallback : it->second;
}

// std::stoll throws on text that is no number, so this is for flags of the kinds Count and
// Positive, whose values were checked as digits. The fallback is returned unchecked.
long long Invocation::integer(const std::string& flag, long long fallback) const {
    auto it = flags.find(flag);
    return it == flags.end() ? fallback : std::stoll(it->second);
}

// strtod's end pointer is not looked at, because parseReal has already accepted the same text as a
// whole, finite number.
double Invocation::seconds(const std::string& flag, double fallback) const {
    auto it = flags.find(flag);
    return it == flags.end() ? fallback : std::strtod(it->second.c_str(), nullptr);
}

// For a flag of the kind UtcTime an empty result means it was not given: text that parseIso
// rejects stopped the parsing earlier.
std::optional<DateTime> Invocation::time(const std::string& flag) const {
    auto it = flags.find(flag);
    if (it == flags.end()) return std::nullopt;
    return DateTime::parseIso(it->second);
}

int runCommandLine(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    std::string error;
    auto inv = parseCommandLine(argv, error);
    if (!inv) {
        err << "hollowmere: " << error << "\n";
        return kExitUsage;
    }
    inv->out = &out;
    inv->err = &err;
    if (inv->has("--help")) return runHelp(*inv);
    if (inv->has("--version")) {
        out << versionText() << "\n";
        return 0;
    }
    // Playing and the save commands keep to the player's data folder unless told another: with no HOME
    // there is none, and writing under the current folder would scatter saves wherever the game starts.
    const bool usesSaveFolder = inv->command->words.empty() || inv->command->words.rfind("save ", 0) == 0;
    if (usesSaveFolder && !inv->has("--save-dir") && SaveStore::defaultFolder().empty()) {
        err << "hollowmere: no folder for the save: HOME is not set (nor an absolute XDG_DATA_HOME); set HOME or "
               "give --save-dir DIR\n";
        return 1;
    }
    // The window's front end and the tables' readers build their content folder from the default, so
    // --content-dir points the default there for this run, and the next run in the process starts afresh.
    struct ContentRootForRun {
        explicit ContentRootForRun(const Invocation& inv) {
            if (inv.has("--content-dir")) ContentFolder::setDefaultRoot(inv.text("--content-dir"));
        }
        ~ContentRootForRun() { ContentFolder::setDefaultRoot({}); }
    } contentRoot(*inv);
    return inv->command->run(*inv);
}

namespace {

int runHelp(const Invocation& inv) {
    *inv.out << helpText();
    return 0;
}

int runPlay(const Invocation& inv) {
    HeadlessOptions options;
    options.frames = inv.integer("--frames", options.frames);
    options.frameSeconds = inv.seconds("--frame-seconds", options.frameSeconds);
    options.now = inv.time("--now");
    if (inv.has("--save-dir")) options.saveDir = inv.text("--save-dir");
    options.pauseEvery = inv.integer("--pause-every", 0);
    StartTrace trace(inv.has("--trace-start"));
    trace.mark("command line read");
    if (const std::string root = ContentFolder::defaultRoot(); !std::filesystem::is_directory(root)) {
        *inv.err << "hollowmere: no content folder at " << root
                 << " (an installed game keeps it in ../share/games/hollowmere beside the program; --content-dir DIR "
                    "points at another)\n";
        return 1;
    }
    // Broken tables would leave the game without creatures or tree levels: refuse to start on them.
    if (!reportTables(ContentFolder::defaultRoot(), *inv.err)) {
        *inv.err << "hollowmere: the tables have problems (listed above); not starting\n";
        return 1;
    }
    trace.mark("tables checked");
    std::optional<std::string> language;
    if (inv.has("--lang")) {
        language = parseLanguage(inv.text("--lang"));
        if (!language) {
            *inv.err << "hollowmere: --lang wants ja, zh or en, got '" << inv.text("--lang") << "'\n";
            return kExitUsage;
        }
    }
    std::optional<Vector2> tap;
    // Object paths are taps for a run without a window; a pixel is a tap on the window.
    for (const std::string& t : inv.all("--tap")) {
        if (!isObjectPath(t)) continue;
        if (const std::string why = objectPathProblem(t); !why.empty()) {
            *inv.err << "hollowmere: --tap " << why << ", got '" << t << "'\n";
            return kExitUsage;
        }
        options.tapPaths.push_back(t);
    }
    if (inv.has("--tap-script")) {
        std::string why;
        auto script = readTapScript(inv.text("--tap-script"), why);
        if (!script) {
            *inv.err << "hollowmere: --tap-script: " << why << "\n";
            return kExitUsage;
        }
        options.tapScript = std::move(*script);
    }
    std::string pixelTap;
    for (const std::string& t : inv.all("--tap"))
        if (!isObjectPath(t)) {
            if (!pixelTap.empty()) {
                *inv.err << "hollowmere: the window takes one pixel --tap (taps on objects may be more)\n";
                return kExitUsage;
            }
            pixelTap = t;
        }
    if (!pixelTap.empty()) {
        const std::string t = pixelTap;
        float x = 0, y = 0;
        char comma = 0, rest = 0;
        if (std::sscanf(t.c_str(), "%f%c%f%c", &x, &comma, &y, &rest) != 3 || comma != ',' || x < 0 || y < 0) {
            *inv.err << "hollowmere: --tap wants a pixel X,Y such as 270,480, got '" << t << "'\n";
            return kExitUsage;
        }
        tap = Vector2{x, y};
    }
    int width = 540, height = 960, insets[4] = {0, 0, 0, 0};
    if (inv.has("--size")) parseScreenSize(inv.text("--size"), width, height);
    if (inv.has("--safe-area")) parseInsets(inv.text("--safe-area"), insets);
    // What is left safe must be a screen of its own.
    if (insets[0] + insets[2] >= width || insets[1] + insets[3] >= height) {
        *inv.err << "hollowmere: --safe-area " << inv.text("--safe-area") << " leaves nothing of a " << width << "x"
                 << height << " screen\n";
        return kExitUsage;
    }
    const Engine::ScreenInfo screen =
        Engine::ScreenInfo::of(width, height, insets[0], insets[1], insets[2], insets[3]);
    const std::string scene = inv.text("--scene", "main");
    // A mistyped screen would run on the system scene alone and look like a fresh game with no main screen.
    if (const std::vector<std::string> scenes = sceneNames(ContentFolder::defaultRoot());
        inv.has("--scene") && std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
        std::string known;
        for (const std::string& name : scenes) known += (known.empty() ? "" : ", ") + name;
        *inv.err << "hollowmere: --scene: no scene \"" << scene << "\" in " << ContentFolder::defaultRoot()
                 << "/scenes; the scenes are: " << known << "\n";
        return kExitUsage;
    }
    if (!inv.has("--headless")) {
        WindowOptions w;
        w.width = width;
        w.height = height;
        // A size asked for is kept to the pixel (a phone's shape to look at); the default fits the screen.
        w.fitToScreen = !inv.has("--size");
        w.safeInsets = {insets[0], insets[1], insets[2], insets[3]};
        w.scene = scene;
        w.language = language;
        w.systemLanguage = languageFromEnvironment(::getenv);
        w.frames = inv.integer("--frames", 0);
        w.tap = tap;
        w.tapObjects = options.tapPaths;
        w.screenshot = inv.text("--screenshot");
        w.saveDir = options.saveDir;
        w.trace = &trace;
        w.verbose = inv.has("--verbose");
        w.traceStates = inv.has("--trace-states");
        return runWindow(w, *inv.out, *inv.err);
    }
    if (tap) {
        *inv.err << "hollowmere: --tap needs the window (leave out --headless)\n";
        return kExitUsage;
    }
    options.scene = scene;
    options.language = language;
    options.systemLanguage = languageFromEnvironment(::getenv);
    options.screenshot = inv.text("--screenshot");
    options.screen = screen;
    options.drawList = inv.text("--draw-list");
    options.trace = &trace;
    options.verbose = inv.has("--verbose");
    options.traceStates = inv.has("--trace-states");
    return runHeadless(options, *inv.out, *inv.err);
}

// The commands that need the folder take parent_path of this, so a single rule decides where the
// save lies for all of them.
std::filesystem::path saveFile(const Invocation& inv) {
    const std::filesystem::path folder =
        inv.has("--save-dir") ? std::filesystem::path(inv.text("--save-dir")) : SaveStore::defaultFolder();
    return folder / SaveStore::kFileName;
}

// The layout the game declares, held to the limits of the game's content.
void declareLayout(SaveStore& store) { declareSaveLayout(store, SaveLimits::ofContent(ContentFolder())); }

SaveStore::Inspection inspectSave(const std::filesystem::path& file) {
    SaveStore store;
    declareLayout(store);
    return store.inspect(file);
}

// A save that does not read back fails every save command the same way; returns that exit status.
int reportProblems(const Invocation& inv, const std::filesystem::path& file, const SaveStore::Inspection& in) {
    // Meant for an inspection of an existing file that is not whole. The reasons are tried from
    // the outermost in: the file cannot be opened, then its format is too new, and only then are
    // problems inside it listed.
    if (!in.unavailable.empty()) {
        *inv.err << "hollowmere: save file '" << file.string() << "' cannot be opened: " << in.unavailable << "\n";
        return 1;
    }
    if (in.newer) {
        *inv.err << "hollowmere: save file '" << file.string() << "' was made by a newer version of the game (save format "
                 << in.version << "; this one reads up to " << SaveStore::kFormatVersion << ")\n";
        return 1;
    }
    *inv.err << "hollowmere: save file '" << file.string() << "' does not read back whole:\n";
    for (auto& p : in.problems) *inv.err << "  " << p << "\n";
    return 1;
}

int runSaveShow(const Invocation& inv) {
    const auto file = saveFile(inv);
    const auto in = inspectSave(file);
    // No save yet is not a failure. The note goes to the error stream and an empty object to the
    // output, so a program reading the output still gets JSON.
    if (!in.exists) {
        *inv.err << "hollowmere: no save file at '" << file.string() << "' yet\n";
        *inv.out << "{}\n";
        return 0;
    }
    if (!in.whole()) return reportProblems(inv, file, in);
    *inv.out << in.json << "\n";
    return 0;
}

int runSaveVerify(const Invocation& inv) {
    const auto file = saveFile(inv);
    const auto in = inspectSave(file);
    if (!in.exists) {
        *inv.out << "no save file at '" << file.string() << "': the next start is a new game\n";
        return 0;
    }
    if (!in.whole()) return reportProblems(inv, file, in);
    *inv.out << "save file '" << file.string() << "' reads back whole (" << in.keys.size() << " keys)\n";
    for (const std::string& v : in.outOfRange) *inv.out << "  out of range, the game reads it so: " << v << "\n";
    return 0;
}


int runSaveBackups(const Invocation& inv) {
    const std::filesystem::path folder = saveFile(inv).parent_path();
    const auto copies = SaveStore::copies(folder);
    if (copies.empty()) {
        *inv.out << "no backups in '" << (folder / SaveStore::kBackupFolder).string() << "' yet\n";
        return 0;
    }
    SaveStore store;
    declareLayout(store);
    for (const auto& c : copies) {
        const auto in = store.inspect(c.file);
        *inv.out << c.name << "  ";
        if (c.unreadable) *inv.out << "(kept aside at a start) ";
        if (in.whole()) *inv.out << "reads back whole, " << in.keys.size() << " keys\n";
        else if (in.newer) *inv.out << "made by a newer version of the game\n";
        else *inv.out << "does not read back: " << (in.unavailable.empty() ? in.problems.front() : in.unavailable) << "\n";
    }
    *inv.out << "bring one back with: hollowmere save restore NAME\n";
    return 0;
}

// The save opened for a change, with the folder held so no game is playing on it meanwhile.
struct HeldSave {
    Log log;
    SystemClock clock;
    SaveStore store;
    bool ready = false;
    explicit HeldSave(const Invocation& inv) {
        logTo(log, *inv.err);
        declareLayout(store);
        store.setBackUpOnOpen(false);
        ready = store.open(saveFile(inv).parent_path(), clock, log) && store.savingOff().empty();
        if (!ready)
            *inv.err << "hollowmere: the save cannot be changed now"
                     << (store.savingOff().empty() ? "" : ": " + store.savingOff()) << "\n";
    }
};

// Restore and import: the save held, replaced by `change`, and the outcome told in one line.
int changeHeldSave(const Invocation& inv, const char* refused, const std::string& done,
                   bool (SaveStore::*change)(const std::string&, std::string&)) {
    // Stays alive to the end of the function, so the store is open during the whole change.
    HeldSave held(inv);
    if (!held.ready) return 1;
    std::string why;
    // Calls whichever member function was passed; restore and importFromFile share one signature.
    // The first argument exists because both commands' rows ask for at least one.
    if (!(held.store.*change)(inv.args.front(), why)) {
        *inv.err << "hollowmere: " << refused << ": " << why << "\n";
        return 1;
    }
    *inv.out << done << "; the save it replaced is among the backups\n";
    return 0;
}

int runSaveRestore(const Invocation& inv) {
    // The success text is put together before the attempt but printed only if it works.
    return changeHeldSave(inv, "not restored", "restored " + inv.args.front(), &SaveStore::restore);
}

int runSaveExport(const Invocation& inv) {
    SaveStore store;
    declareLayout(store);
    // Looked at in place: exporting never changes the save, whatever state it is in.
    std::string why;
    const std::filesystem::path file = saveFile(inv);
    SaveStore::Inspection in = store.inspect(file);
    if (!in.exists) {
        *inv.err << "hollowmere: no save file at '" << file.string() << "' to export\n";
        return 1;
    }
    if (!in.whole()) return reportProblems(inv, file, in);
    if (!store.exportSave(file, inv.args.front(), why)) {
        *inv.err << "hollowmere: not exported: " << why << "\n";
        return 1;
    }
    *inv.out << "exported the save to '" << inv.args.front() << "'\n";
    return 0;
}

int runSaveImport(const Invocation& inv) {
    // The argument is a file to read here, while for restore it is the name of a copy from the
    // backups list.
    return changeHeldSave(inv, "not imported", "imported '" + inv.args.front() + "'", &SaveStore::importFromFile);
}

}  // namespace

}  // namespace hm

// The command line: every command and flag in two tables (CommandLine.cpp), parsed and checked before a
// command runs, so a handler only ever sees values of the right kind.
#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/Time.h"

namespace hm {

// What a flag's value must be; checked at parse time.
enum class FlagValue {
    None,      // a switch: present or not
    Count,     // a whole number, 0 or more
    Positive,  // a whole number, 1 or more
    Seconds,   // a real number of seconds, more than 0
    UtcTime,   // an ISO-8601 UTC date-time, "2026-01-01T00:00:00Z"
    Text,      // any text that is not empty (a path, a name)
    Folder,    // a folder that exists
    Size,      // pixels "WxH", each from 64 to 8192
    Insets,    // pixels "L,T,R,B", each a whole number, 0 or more
};

// Which kind of run a flag suits: a window, a run without one (--headless), or either. Checked at parse time.
enum class FlagRun {
    Either,
    HeadlessOnly,  // needs --headless
};

// The largest whole number a Count or Positive flag takes unless its row says less: what the signed
// 64-bit numbers the program keeps them in hold.
inline constexpr long long kMostWhole = 9'223'372'036'854'775'807;

struct FlagDef {
    FlagDef(std::string name, FlagValue value, std::string valueName, std::string help, FlagRun run = FlagRun::Either,
            std::string runReason = {}, long long most = kMostWhole)
        : name(std::move(name)), value(value), valueName(std::move(valueName)), help(std::move(help)), run(run),
          runReason(std::move(runReason)), most(most) {}
    std::string name;       // "--frames"
    FlagValue value;
    std::string valueName;  // "N", shown in --help
    std::string help;
    FlagRun run;
    std::string runReason;  // why the run rule holds, shown when it is broken
    long long most;         // Count and Positive: the largest value taken, so it fits where it goes
};

struct Invocation;

struct CommandDef {
    std::string words;             // "save show"; empty for the default command (play)
    std::string argsUsage;         // "[DIR]", shown in --help
    int minArgs = 0, maxArgs = 0;  // positional arguments after the words
    std::string help;
    std::vector<std::string> flags;  // the flags this command takes, by name
    std::function<int(const Invocation&)> run;  // the process's exit code
};

// A parsed command line: the command, its checked flags and its positional arguments.
struct Invocation {
    const CommandDef* command = nullptr;
    std::map<std::string, std::string> flags;  // as given, already checked against the flag's kind
    std::map<std::string, std::vector<std::string>> repeated;  // every value of each flag, in order
    std::vector<std::string> args;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;

    bool has(const std::string& flag) const { return flags.count(flag) != 0; }
    std::string text(const std::string& flag, const std::string& fallback = {}) const;
    long long integer(const std::string& flag, long long fallback) const;
    double seconds(const std::string& flag, double fallback) const;
    std::optional<DateTime> time(const std::string& flag) const;
    // Every value a flag was given, for flags that may come more than once (--tap).
    std::vector<std::string> all(const std::string& flag) const;
};

// "540x960" into width and height; false unless both are whole numbers from 64 to 8192.
bool parseScreenSize(const std::string& text, int& width, int& height);
// "0,88,0,68" into left, top, right and bottom; false unless all four are whole numbers, 0 or more.
bool parseInsets(const std::string& text, int (&insets)[4]);

const std::vector<FlagDef>& flagTable();
const std::vector<CommandDef>& commandTable();

// Exit codes: 0 done, 1 the command failed, 2 the command line was wrong.
constexpr int kExitUsage = 2;

// Parses argv (without the program name) against the tables. On a bad command line, returns nullopt and
// sets `error` to one line naming the flag or word and what is wrong with it.
std::optional<Invocation> parseCommandLine(const std::vector<std::string>& argv, std::string& error);

// The text of --help: every command and every flag.
std::string helpText();
// "hollowmere 0.1.0", the first line of --version.
std::string versionText();

// Parses and runs. Output goes to out, errors and the log to err.
int runCommandLine(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace hm

/*
 * Resolves the habits named on the command line, plays each through simulateSeeds, and writes a
 * CSV a habit, one summary and one plot. All habits are read and checked before the output folder
 * is made, so a bad one costs no simulation and leaves nothing on disk. The runs are gathered
 * across the loop because the plot takes all habits together. Progress and errors go to err, the
 * figures to out. The result is kExitUsage for a bad habit, 1 for a CSV or plot that cannot be
 * written or for problems the game reported, else 0.
 */
#include "app/authoring/SimulateCommand.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/authoring/ContentCommand.h"
#include "app/authoring/PacingPlot.h"
#include "app/authoring/PacingSimulator.h"

namespace hm {

namespace {

namespace fs = std::filesystem;

// One line redrawn in place on a terminal; a line at each tenth elsewhere (a log, a pipe).
class ProgressBar {
public:
    ProgressBar(std::ostream& err, bool terminal) : err_(err), terminal_(terminal) {}
    void show(const std::string& habit, double done) {
        if (terminal_) {
            // done has to stay within 0 and 1: past that 30 - filled can go negative, which as a
            // size_t is a huge length. At 0.5 this is int(15.5) = 15 marks and 15 dots.
            const int filled = int(done * 30 + 0.5);
            err_ << fmt::format("\r{:<8} [{}{}] {:3.0f}%", habit, std::string(size_t(filled), '#'),
                                std::string(size_t(30 - filled), '.'), done * 100)
                 << std::flush;
            if (done >= 1) err_ << "\n";
        } else if (int(done * 10) > shown_ || done >= 1) {
            // At 0.37 the tenth is 3, so 37% is printed and then nothing until 0.4; below 0.1
            // nothing is printed.
            shown_ = int(done * 10);
            err_ << fmt::format("{}: {:.0f}%\n", habit, done * 100);
        }
        // The same bar serves the next habit, whose lines would otherwise stay silent until it
        // finished.
        if (done >= 1) shown_ = 0;
    }

private:
    std::ostream& err_;
    bool terminal_;
    int shown_ = 0;
};

}  // namespace

int runSimulate(const Invocation& inv) {
    std::ostream& out = *inv.out;
    std::ostream& err = *inv.err;
    std::vector<PlayerHabit> habits;
    for (const std::string& arg : inv.args) {
        // Tried before the file system, so a named habit wins over a file of the same name.
        if (const PlayerHabit* named = findNamedHabit(arg)) {
            habits.push_back(*named);
            continue;
        }
        if (!fs::exists(arg)) {
            err << fmt::format("hollowmere simulate: '{}' is neither a habit (eager, hourly, daily) nor a habit file\n",
                               arg);
            return kExitUsage;
        }
        std::string error;
        auto habit = readPlayerHabit(arg, error);
        if (!habit) {
            err << error << "\n";
            return kExitUsage;
        }
        habits.push_back(*habit);
    }
    if (habits.empty()) habits = namedHabits();
    // The name goes into the CSV's file name and the save folder, so a second habit of that name
    // would overwrite the first one's output.
    for (size_t i = 0; i < habits.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (habits[i].name == habits[j].name) {
                err << fmt::format("hollowmere simulate: two habits are named '{}'\n", habits[i].name);
                return kExitUsage;
            }

    const fs::path folder = inv.text("--out", "pacing");
    std::error_code ec;
    // The error code is left unread: is_directory below settles both a failed creation and a
    // folder that was already there.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        err << fmt::format("hollowmere simulate: {} is not a folder and cannot be made\n", folder.string());
        return 1;
    }
    PacingOptions options;
    options.days = int(inv.integer("--days", 42));
    options.seed = uint64_t(inv.integer("--seed", 1));
    const int seeds = int(inv.integer("--seeds", 1));
    if (auto start = inv.time("--now")) options.start = *start;

    ProgressBar bar(err, isatty(2) != 0);
    std::vector<PacingRun> runs;
    std::ostringstream summary;
    for (const PlayerHabit& habit : habits) {
        // Each habit plays its own game from a first start, in a save folder of its own: a scratch one, or
        // one kept under --save-dir to play on from where the simulation stopped.
        if (inv.has("--save-dir")) {
            options.saveDir = fs::path(inv.text("--save-dir")) / habit.name;
            // Deletes what an earlier run kept for this habit, which would otherwise be there when
            // the new game starts.
            fs::remove_all(options.saveDir, ec);
            fs::create_directories(options.saveDir, ec);
        }
        options.progress = [&](double done) { bar.show(habit.name, done); };
        const std::vector<PacingRun> played = simulateSeeds(habit, options, seeds);
        // The CSV holds the first seed's visits; the summary and the plot take every seed.
        const fs::path csv = folder / ("pacing-" + habit.name + ".csv");
        std::ofstream file(csv);
        writePacingCsv(played.front(), file);
        // Flushing pushes out the buffered rows, so a full disk or a file that never opened shows
        // here.
        if (!file.flush()) {
            err << fmt::format("hollowmere simulate: {} cannot be written\n", csv.string());
            return 1;
        }
        writePacingSummary(played, summary);
        runs.insert(runs.end(), played.begin(), played.end());
    }
    // The figures go to the terminal and beside the CSV files, for comparing after a table change.
    out << summary.str();
    const fs::path text = folder / "summary.txt";
    std::ofstream(text) << summary.str();
    const fs::path png = folder / "pacing.png";
    std::string error;
    if (!writePacingPlot(runs, png.string(), error)) {
        err << "hollowmere simulate: " << error << "\n";
        return 1;
    }
    out << fmt::format("simulate: wrote {}, {} and a CSV a habit in {}\n", png.filename().string(),
                       text.filename().string(), folder.string());
    // Reported problems do not cut the work short: the files are already written, and each run
    // with problems gets its own line.
    int code = 0;
    for (const PacingRun& run : runs)
        if (!run.problems.empty()) {
            err << fmt::format("hollowmere simulate: {}: the game reported problems (see the summary)\n", run.habit);
            code = 1;
        }
    return code;
}

}  // namespace hm

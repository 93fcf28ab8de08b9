/*
 * Keeps the results of simulated play in files, so that several test processes of one build share
 * a run and do not each play it again. cachedRun hashes the build, the options and the habit into
 * a file name, takes a lock, and reads the file or simulates and writes it. runToText and
 * runFromText define the text format and have to change together. The build key comes from the
 * test program and the content files, so a change to either gives new names and leaves the old
 * results unused.
 */
#include "support/PacingRuns.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/ContentFolder.h"

namespace hm::test {

namespace {

namespace fs = std::filesystem;

// A running 64-bit hash: each byte is mixed in by xor and then a multiplication that wraps, so the
// order of the bytes counts.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void add(const char* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ uint8_t(p[i])) * 1099511628211ull;
    }
    void add(const std::string& s) {
        add(s.data(), s.size());
        // The closing zero byte keeps neighbouring texts apart; without it, ab then c would hash
        // like a then bc.
        add("\0", 1);
    }
    void addFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> buffer(1 << 16);
        // The last read is usually short and fails the stream, but gcount still tells how much
        // arrived. A file of 100000 bytes gives 65536 and then 34464; the next read gives 0 and
        // ends the loop.
        while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0)
            add(buffer.data(), size_t(in.gcount()));
    }
};

// What the runs depend on, the same in every process of one build: the test program and the content that
// paces the game (its tables and scene files; pictures and sounds do not change a run).
uint64_t buildKey() {
    // Computed once per process, since it reads the whole program and the content files.
    static const uint64_t key = [] {
        Fnv f;
        std::error_code ec;
        f.addFile(fs::read_symlink("/proc/self/exe", ec));
        const fs::path content = ContentFolder().root();
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(content, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
            const std::string top = fs::relative(it->path(), content, ec).begin()->string();
            if (top == "art" || top == "sound") {
                // Keeps the iterator from going down into the skipped folder.
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file()) files.push_back(it->path());
        }
        // A directory is listed in no particular order, so without sorting two processes could get
        // different keys for the same content.
        std::sort(files.begin(), files.end());
        for (const fs::path& p : files) {
            // The path is hashed along with the content, so a renamed file changes the key too. It
            // is taken relative to the content root, so the root's own location does not count.
            f.add(fs::relative(p, content, ec).string());
            f.addFile(p);
        }
        return f.h;
    }();
    return key;
}

fs::path cacheFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::temp_directory_path() : exe.parent_path()) / "pacing-runs";
}

// Hexadecimal notation gives back exactly the same double when read, so a cached run equals a
// fresh one. A dash stands for no value.
std::string number(const std::optional<double>& v) { return v ? fmt::format("{:a}", *v) : std::string("-"); }

std::optional<double> readNumber(const std::string& word) {
    if (word == "-") return std::nullopt;
    return std::strtod(word.c_str(), nullptr);
}

}  // namespace

// Writes one line per entry, led by its kind. Fields are separated by blanks, so the habit name
// must be a single word, and a problem text must not contain a line break.
std::string runToText(const PacingRun& run) {
    std::ostringstream out;
    out << fmt::format("run {} {} {} {} {} {} {} {}\n", run.habit, run.days, run.seed, run.spiritsForSale,
                       number(run.minutesToFirstSynthesis), number(run.daysToLastSpirit), number(run.daysToFirst4Star),
                       number(run.daysToFirst5Star));
    for (const PacingSample& s : run.samples)
        out << fmt::format("sample {:a} {} {} {} {} {} {:a} {} {} {} {} {} {} {} {} {} {} {:a}\n", s.day, s.visit, s.level,
                           s.orbs, s.orbsEarned, s.held, s.zukanPercent, s.spirits, s.chapters, s.harvests, s.rareHarvests,
                           s.syntheses, s.seedsOut, s.visitHarvests, s.visitRareHarvests, s.visitSyntheses, s.visitSpirits,
                           s.visitMinutes);
    for (const LevelPace& l : run.levels)
        out << fmt::format("level {} {:a} {:a} {} {} {} {} {} {} {}\n", l.level, l.hours, l.playedHours, l.visits,
                           l.harvests, l.rareHarvests, l.firstVisits, l.firstVisitHarvests, l.laterVisits,
                           l.laterVisitHarvests);
    for (const std::string& p : run.problems) out << "problem " << p << "\n";
    out << "end\n";
    return out.str();
}

// Adds to the given run, so it must come in empty, and after false it may be partly filled. True
// needs both readable fields and the end line, so a file that was cut off is refused.
bool runFromText(const std::string& text, PacingRun& run) {
    std::istringstream in(text);
    std::string line;
    bool ended = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "run") {
            std::string a, b, c, d;
            words >> run.habit >> run.days >> run.seed >> run.spiritsForSale >> a >> b >> c >> d;
            run.minutesToFirstSynthesis = readNumber(a);
            run.daysToLastSpirit = readNumber(b);
            run.daysToFirst4Star = readNumber(c);
            run.daysToFirst5Star = readNumber(d);
        } else if (kind == "sample") {
            PacingSample s;
            std::string day, zukan, minutes;
            words >> day >> s.visit >> s.level >> s.orbs >> s.orbsEarned >> s.held >> zukan >> s.spirits >> s.chapters >>
                s.harvests >> s.rareHarvests >> s.syntheses >> s.seedsOut >> s.visitHarvests >> s.visitRareHarvests >>
                s.visitSyntheses >> s.visitSpirits >> minutes;
            s.day = *readNumber(day);
            s.zukanPercent = *readNumber(zukan);
            s.visitMinutes = *readNumber(minutes);
            run.samples.push_back(s);
        } else if (kind == "level") {
            LevelPace l;
            std::string hours, played;
            words >> l.level >> hours >> played >> l.visits >> l.harvests >> l.rareHarvests >> l.firstVisits >>
                l.firstVisitHarvests >> l.laterVisits >> l.laterVisitHarvests;
            l.hours = *readNumber(hours);
            l.playedHours = *readNumber(played);
            run.levels.push_back(l);
        } else if (kind == "problem") {
            // Skips the 8 characters of the word problem and its blank, keeping the rest with its
            // spaces.
            run.problems.push_back(line.substr(8));
        } else if (kind == "end") {
            ended = true;
        }
        // Reaching the end of the line on the last field is no failure, but a missing or
        // unreadable field is. A blank line has no kind and is refused as well.
        if (!words && kind != "end" && kind != "problem") return false;
    }
    return ended;
}

// habitText must describe everything in the habit that affects play. Apart from the name it is all
// that enters the hash, so a change it does not show would return the older result.
PacingRun cachedRun(const PlayerHabit& habit, const std::string& habitText, const PacingOptions& options) {
    Fnv f;
    f.add(fmt::format("{:x} {} {} {} {} {} {}", buildKey(), options.days, options.seed, options.start.ticks,
                      options.level, options.untilLastSpirit, habit.name));
    f.add(habitText);
    const fs::path folder = cacheFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Runs of an earlier build are of no more use.
    static const bool cleared = [&] {
        // The key is padded to 16 digits, so a plain comparison of the start of the name is
        // enough. Lock and part files of other builds are removed with their runs.
        const std::string current = fmt::format("{:016x}-", buildKey());
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); ++it)
            if (it->path().filename().string().rfind(current, 0) != 0) fs::remove(it->path(), ec);
        return true;
    }();
    (void)cleared;
    const fs::path file = folder / fmt::format("{:016x}-{}-{:016x}.run", buildKey(), habit.name, f.h);
    // One process plays a run; the others wanting it wait here, then read what it wrote.
    const int lock = ::open((file.string() + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    PacingRun run;
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // A failed read may have filled part of the run, so it is reset before the simulation is
        // considered.
        if (!in || !runFromText(text.str(), run)) run = PacingRun{};
    }
    // No samples means nothing usable was read. A run that truly has none would be played again at
    // each call.
    if (run.samples.empty()) {
        run = simulateHabit(habit, options);
        // Written whole and then moved into place, so a reader never sees half a run.
        const fs::path part = file.string() + ".part";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the file is moved.
        std::ofstream(part) << runToText(run);
        fs::rename(part, file, ec);
    }
    // Released only after the move, so a waiting process finds the finished file when it wakes.
    if (lock >= 0) {
        ::flock(lock, LOCK_UN);
        ::close(lock);
    }
    return run;
}

}  // namespace hm::test

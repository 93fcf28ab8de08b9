// Plays the real game headless for days of a player's habit: each visit starts the app at its time, plays
// through the shipped scenes with one finger, and quits it as the phone would; between visits the game is
// closed and nothing runs. Seeded: the same habit, days, start and seed give the same run.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/authoring/PlayerHabit.h"
#include "platform/core/ContentFolder.h"
#include "platform/time/Time.h"

namespace hm {

// What the player has at the end of one visit, and what the visit brought.
struct PacingSample {
    double day = 0;  // days since the first visit began
    int visit = 0;   // from 1
    int level = 0;
    int orbs = 0;
    long long orbsEarned = 0;   // so far, by trade: what the player made, spent or not
    int held = 0;               // creatures in stock, all kinds
    double zukanPercent = 0;    // creatures found, of all there are
    int spirits = 0;
    int chapters = 0;
    int harvests = 0;           // so far
    int rareHarvests = 0;       // so far, 4 and 5 stars
    int syntheses = 0;          // so far
    int seedsOut = 0;
    // This visit's own.
    int visitHarvests = 0, visitRareHarvests = 0, visitSyntheses = 0, visitSpirits = 0;
    double visitMinutes = 0;
};

// The harvests made while the tree stood at one level.
struct LevelPace {
    int level = 0;
    double hours = 0;        // wall-clock hours at this level, played or not
    double playedHours = 0;  // of them, with the game open
    int visits = 0;          // visits that began at this level
    int harvests = 0;        // by the level at the harvest
    int rareHarvests = 0;
    // By the level at the visit's start: the first visit of a day (after the night, from the second day
    // played on), and the later visits of a day (an hourly player's hours).
    int firstVisits = 0, firstVisitHarvests = 0;
    int laterVisits = 0, laterVisitHarvests = 0;
    double awayHours() const { return hours - playedHours; }
    // Harvests over the hours with the game open, and over the hours it was closed.
    double harvestsPerHourPlayed() const { return playedHours > 0 ? harvests / playedHours : 0; }
    double harvestsPerHourAway() const { return awayHours() > 0.01 ? harvests / awayHours() : 0; }
    double harvestsAfterNight() const { return firstVisits ? double(firstVisitHarvests) / firstVisits : 0; }
    double harvestsPerLaterVisit() const { return laterVisits ? double(laterVisitHarvests) / laterVisits : 0; }
};

// One visit as the game saw it: its start, the random source's seed, its frames and the finger's taps at
// screen pixels, enough to play it again in the game without the simulator.
struct VisitTaps {
    struct Tap {
        long long frame = 0;  // made after this frame
        float x = 0, y = 0;   // pixels of the 540 x 960 screen, y down
    };
    DateTime at;
    uint64_t seed = 0;
    long long frames = 0;
    double frameSeconds = 0;
    std::vector<Tap> taps;
    std::vector<std::string> overlays;  // what the finger read and put away, "welcomeback:/UI/Panel"
};

struct PacingRun {
    std::string habit;
    int days = 0;
    uint64_t seed = 0;
    int spiritsForSale = 0;  // how many spirits the tables offer
    std::vector<PacingSample> samples;
    std::optional<double> minutesToFirstSynthesis;  // from the first visit's start
    std::optional<double> daysToLastSpirit;
    std::optional<double> daysToFirst4Star, daysToFirst5Star;  // from the first visit's start
    std::vector<LevelPace> levels;  // index = level
    std::vector<VisitTaps> visits;  // when PacingOptions::recordTaps
    std::vector<std::string> problems;  // the game's errors, and taps that found nothing
};

struct PacingOptions {
    int days = 42;
    uint64_t seed = 1;
    DateTime start = DateTime::fromCivil(2027, 1, 4, 8, 0, 0);  // the first day's start (a Monday)
    ContentFolder content;
    // Where this run's save lives; empty: a scratch folder, in memory where the system offers one, so that
    // the save at every visit's end does not wait on the disk; it is removed after the run.
    std::filesystem::path saveDir;
    std::function<void(double)> progress;  // called after each visit with the share of the run done
    // For measuring one level: the tree is set to this level at the end of the first visit and the
    // figures count from the second (0: the tree grows as the player taps it).
    int level = 0;
    bool untilLastSpirit = false;  // stop once the last spirit is welcomed
    bool recordTaps = false;       // keep every visit's taps in PacingRun::visits
};

PacingRun simulateHabit(const PlayerHabit& habit, const PacingOptions& options);

// The same habit played from `seeds` random seeds in a row, from options.seed on.
std::vector<PacingRun> simulateSeeds(const PlayerHabit& habit, const PacingOptions& options, int seeds);

// One line a visit, with a header line.
void writePacingCsv(const PacingRun& run, std::ostream& out);
// The figures the pacing promises are stated in, for people: of one run, or of one habit over several
// seeds (the median, and the lowest to the highest).
void writePacingSummary(const PacingRun& run, std::ostream& out);
void writePacingSummary(const std::vector<PacingRun>& runs, std::ostream& out);

// Figures of a run that the promises are stated in.
std::optional<double> mostSpiritsInOneVisitAfterDayOne(const PacingRun& run);
std::optional<double> synthesesPerVisitFromDayTwo(const PacingRun& run);

}  // namespace hm

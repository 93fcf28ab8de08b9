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

#include "app/PlayerHabit.h"
#include "platform/ContentFolder.h"
#include "platform/Time.h"

namespace hm {

// What the player has at the end of one visit.
struct PacingSample {
    double day = 0;  // days since the first visit began
    int visit = 0;   // from 1
    int level = 0;
    int orbs = 0;
    int held = 0;               // creatures in stock, all kinds
    double zukanPercent = 0;    // creatures found, of all there are
    int spirits = 0;
    int chapters = 0;
    int harvests = 0;           // so far
    int rareHarvests = 0;       // so far, 4 and 5 stars
    int syntheses = 0;          // so far
    int seedsOut = 0;
};

// The harvests made while the tree stood at one level.
struct LevelPace {
    int level = 0;
    double hours = 0;  // wall-clock hours at this level, played or not
    int visits = 0;    // visits that began at this level
    int harvests = 0;  // by the level at the harvest
    int rareHarvests = 0;
    // By the level at the visit's start: the first visit of a day (after the night, from the second day
    // on), and the later visits of a day (an hourly player's hours).
    int firstVisits = 0, firstVisitHarvests = 0;
    int laterVisits = 0, laterVisitHarvests = 0;
    double harvestsPerHour() const { return hours > 0 ? harvests / hours : 0; }
    double harvestsAfterNight() const { return firstVisits ? double(firstVisitHarvests) / firstVisits : 0; }
    double harvestsPerLaterVisit() const { return laterVisits ? double(laterVisitHarvests) / laterVisits : 0; }
};

struct PacingRun {
    std::string habit;
    int days = 0;
    int spiritsForSale = 0;  // how many spirits the tables offer
    std::vector<PacingSample> samples;
    std::optional<double> minutesToFirstSynthesis;  // from the first visit's start
    std::optional<double> daysToLastSpirit;
    std::vector<LevelPace> levels;  // index = level
    std::vector<std::string> problems;  // the game's errors, and taps that found nothing
};

struct PacingOptions {
    int days = 42;
    uint64_t seed = 1;
    DateTime start = DateTime::fromCivil(2027, 1, 4, 8, 0, 0);  // the first day's start
    ContentFolder content;
    // Where this run's save lives; empty: a scratch folder, in memory where the system offers one, so that
    // the save at every visit's end does not wait on the disk; it is removed after the run.
    std::filesystem::path saveDir;
    std::function<void(double)> progress;  // called after each visit with the share of the run done
    // For measuring one level: the tree is set to this level at the end of the first visit and the
    // figures count from the second (0: the tree grows as the player taps it).
    int level = 0;
    bool untilLastSpirit = false;  // stop once the last spirit is welcomed
};

PacingRun simulateHabit(const PlayerHabit& habit, const PacingOptions& options);

// One line a visit, with a header line.
void writePacingCsv(const PacingRun& run, std::ostream& out);
// The figures the pacing promises are stated in, for people.
void writePacingSummary(const PacingRun& run, std::ostream& out);

}  // namespace hm

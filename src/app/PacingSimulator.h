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
    int harvests = 0;
    int rareHarvests = 0;
    double harvestsPerHour() const { return hours > 0 ? harvests / hours : 0; }
    double harvestsPerVisit() const { return visits > 0 ? double(harvests) / visits : 0; }
};

struct PacingRun {
    std::string habit;
    int days = 0;
    int spiritsForSale = 0;  // how many spirits the tables offer
    std::vector<PacingSample> samples;
    std::optional<double> minutesToFirstSynthesis;  // from the first visit's start
    std::optional<double> daysToLastSpirit;
    std::vector<LevelPace> levels;  // index = level
    std::vector<std::string> problems;  // the game's errors and warnings, and taps that found nothing
};

struct PacingOptions {
    int days = 42;
    uint64_t seed = 1;
    DateTime start = DateTime::fromCivil(2027, 1, 4, 8, 0, 0);  // the first day's start
    ContentFolder content;
    std::filesystem::path saveDir;  // where this run's save lives; must be empty or hold this run's save
    std::function<void(double)> progress;  // called after each visit with the share of the run done
};

PacingRun simulateHabit(const PlayerHabit& habit, const PacingOptions& options);

// One line a visit, with a header line.
void writePacingCsv(const PacingRun& run, std::ostream& out);
// The figures the pacing promises are stated in, for people.
void writePacingSummary(const PacingRun& run, std::ostream& out);

}  // namespace hm

// How a simulated player plays: when they open the game, for how long, and what they do there.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hm {

// One opening of the game: `at` seconds after the start of a day of play, for `seconds`.
struct Visit {
    double at = 0;
    double seconds = 0;
};

struct PlayerHabit {
    std::string name;
    std::vector<Visit> firstDay;  // the first day's visits; empty: the first day is like every other
    std::vector<Visit> everyDay;  // the visits of every later day, in time order
    bool tapTree = true;          // taps the tree whenever nothing else wants a tap
    bool feed = true;             // feeds spare creatures to growing seeds
    bool trade = true;            // trades spare creatures at the shop
    int keep = 1;                 // creatures of each kind kept out of trade
    bool welcome = true;          // welcomes the next spirit as soon as the orbs reach its price
    double tapsPerSecond = 4;     // one finger's pace: one tap a frame of 1 / tapsPerSecond seconds

    const std::vector<Visit>& visitsOfDay(int day) const {
        return day == 0 && !firstDay.empty() ? firstDay : everyDay;
    }
};

// The three habits every pacing figure is measured on: "eager", "hourly" and "daily".
const std::vector<PlayerHabit>& namedHabits();
const PlayerHabit* findNamedHabit(const std::string& name);

// A habit file, one setting a line ('#' starts a comment):
//   name casual
//   first 0:00 30m      a visit of the first day: hours:minutes after the day's start, and its length
//   visit 0:00 2m       a visit of every later day (and of the first, when it has no "first" lines)
//   tree yes|no   feed yes|no   trade yes|no   keep N   welcome yes|no   taps N (per second)
// Lengths take s, m or h. On a fault: nullopt and `error` naming the file, the line and the setting.
std::optional<PlayerHabit> readPlayerHabit(const std::string& file, std::string& error);

}  // namespace hm

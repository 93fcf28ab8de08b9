// How a simulated player plays: when they open the game, for how long, and what they do there.
#pragma once
#include <array>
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
    double reactSeconds = 0.5;    // from seeing something to tapping it (a grown seed, a new screen)
    double readPerSecond = 12;    // characters read a second: a page, a summary, a chapter's line
    // Which days the player plays: the weekdays (0 Monday .. 6 Sunday) and every `every`-th day of
    // those, counted from the first day played.
    std::array<bool, 7> weekdays{true, true, true, true, true, true, true};
    int every = 1;

    // The visits of a day (`weekday` 0 Monday), and whether it is the first day played: none on a day off.
    const std::vector<Visit>& visitsOn(int weekday, bool firstPlayed) const {
        static const std::vector<Visit> none;
        if (weekday < 0 || weekday > 6 || !weekdays[size_t(weekday)]) return none;
        return firstPlayed && !firstDay.empty() ? firstDay : everyDay;
    }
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
//   days sat,sun        the weekdays played (mon tue wed thu fri sat sun; default every day)
//   every 3             every third of those days, from the first (default 1)
//   react 0.5s          from seeing something to tapping it     read 12    characters read a second
// Lengths take s, m or h. On a fault: nullopt and `error` naming the file, the line and the setting.
std::optional<PlayerHabit> readPlayerHabit(const std::string& file, std::string& error);

}  // namespace hm

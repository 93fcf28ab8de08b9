/*
 * Supplies the habits a simulated player can follow, either from a built-in list or from a text
 * file with one setting a line. A habit's visits are pairs of a start and a length, both in
 * seconds, with the start counted from the beginning of the day. The small parsers turn one word
 * into a value or into nothing, and readPlayerHabit adds the file, line number and reason to a
 * refusal. Reading stops at the first bad line, so a caller gets a complete habit or an error
 * text, not a half-filled habit.
 */
#include "app/authoring/PlayerHabit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hm {

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// The built-in habits do not pass through checkDay, so a change here must itself keep visits in
// order, apart and within 86400 seconds.
PlayerHabit eager() {
    PlayerHabit h;
    h.name = "eager";
    // Plays the whole first hour, then a few minutes morning and evening.
    h.firstDay = {{0, kHour}, {12 * kHour, 300}};
    h.everyDay = {{0, 300}, {12 * kHour, 300}};
    return h;
}

PlayerHabit hourly() {
    PlayerHabit h;
    // Starts run from 0 to 54000 seconds, so the last visit ends at 54060, well inside the day.
    h.name = "hourly";
    // A minute at every hour of a sixteen-hour waking day.
    for (int i = 0; i < 16; ++i) h.everyDay.push_back({i * kHour, 60});
    return h;
}

PlayerHabit daily() {
    PlayerHabit h;
    h.name = "daily";
    h.everyDay = {{0, 300}};
    return h;
}

// Gives seconds from 0:00: "8:30" becomes 8 * 3600 + 30 * 60 = 30600. The read into extra must
// fail, which is how trailing characters such as "8:30x" are refused. A single minute digit
// passes, so "8:5" means 8:05.
std::optional<double> parseClock(const std::string& text) {
    int hours = 0, minutes = 0;
    char colon = 0, extra = 0;
    std::istringstream in(text);
    if (!(in >> hours >> colon >> minutes) || colon != ':' || (in >> extra)) return std::nullopt;
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
    return hours * kHour + minutes * 60.0;
}

// The last character is the unit and the rest must be a number above zero: "90s" gives 90, "1.5h"
// gives 5400. A scale of 0 marks an unknown unit.
std::optional<double> parseLength(const std::string& text) {
    if (text.size() < 2) return std::nullopt;
    const char unit = text.back();
    const double scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? kHour : 0;
    if (scale == 0) return std::nullopt;
    char* end = nullptr;
    const std::string number = text.substr(0, text.size() - 1);
    const double value = std::strtod(number.c_str(), &end);
    // strtod also accepts words such as "inf" and "nan", hence the isfinite test.
    if (!end || *end != '\0' || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value * scale;
}

std::optional<bool> parseYesNo(const std::string& text) {
    if (text == "yes") return true;
    if (text == "no") return false;
    return std::nullopt;
}

// Index 0 is Monday, so "sat,sun" sets 5 and 6. Naming a day twice changes nothing, while one
// unknown or empty word, as in "sat,,sun", refuses the whole list.
std::optional<std::array<bool, 7>> parseWeekdays(const std::string& text) {
    static const char* const names[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    std::array<bool, 7> days{};
    std::istringstream in(text);
    std::string word;
    bool any = false;
    while (std::getline(in, word, ',')) {
        size_t i = 0;
        while (i < 7 && word != names[i]) ++i;
        if (i == 7) return std::nullopt;
        days[i] = any = true;
    }
    if (!any) return std::nullopt;
    return days;
}

// Empty when the day's visits are in time order, apart, and end within the day.
std::string checkDay(const std::vector<Visit>& visits) {
    // Comparing neighbours is enough, because lengths are above zero and each visit must begin no
    // earlier than the one before it ends. Touching visits pass: 300 seconds from 8:00, then a
    // start at 8:05.
    for (size_t i = 0; i < visits.size(); ++i) {
        if (visits[i].at + visits[i].seconds > kDay) return "a visit runs past the end of its day";
        if (i > 0 && visits[i].at < visits[i - 1].at + visits[i - 1].seconds)
            return "visits must come in time order and not overlap";
    }
    return {};
}

}  // namespace

const std::vector<PlayerHabit>& namedHabits() {
    // Built on the first call and kept until the program ends, so the pointers findNamedHabit
    // hands out stay valid.
    static const std::vector<PlayerHabit> habits = {eager(), hourly(), daily()};
    return habits;
}

const PlayerHabit* findNamedHabit(const std::string& name) {
    for (const PlayerHabit& h : namedHabits())
        if (h.name == name) return &h;
    return nullptr;
}

std::optional<PlayerHabit> readPlayerHabit(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("{}: cannot be read", file);
        return std::nullopt;
    }
    PlayerHabit habit;
    // Emptied so that a file without a name line is caught after the loop.
    habit.name.clear();
    error.clear();
    std::string line;
    int number = 0;
    // Takes number by reference, so the message carries the line being read when it is called.
    auto fail = [&](const std::string& what) {
        error = fmt::format("{}:{}: {}", file, number, what);
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, a, b, extra;
        if (!(words >> key)) continue;
        // Words that are not there leave their strings empty, and the checks below rely on that to
        // refuse a setting without a value.
        words >> a >> b >> extra;
        if (!extra.empty()) return fail(fmt::format("unexpected '{}' after the setting", extra));
        if (key == "first" || key == "visit") {
            const auto at = parseClock(a);
            if (!at) return fail(fmt::format("{}: wants the time of day as H:MM, got '{}'", key, a));
            const auto length = parseLength(b);
            if (!length) return fail(fmt::format("{}: wants a length such as 90s, 5m or 1h, got '{}'", key, b));
            (key == "first" ? habit.firstDay : habit.everyDay).push_back({*at, *length});
            // Checked after every added visit, so the error points at the line that broke the
            // order. Visit lines add up, whereas repeating another setting replaces its earlier
            // value.
            const std::string order = checkDay(key == "first" ? habit.firstDay : habit.everyDay);
            if (!order.empty()) return fail(fmt::format("{}: {}", key, order));
            continue;
        }
        // Settings from here on take a single word.
        if (!b.empty()) return fail(fmt::format("unexpected '{}' after the setting", b));
        if (key == "name") {
            if (a.empty() || a.find_first_of("/\\.") != std::string::npos)
                return fail("name: wants a word without '/', '\\' or '.' (it names the habit's CSV file)");
            habit.name = a;
        } else if (key == "keep" || key == "taps") {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            const long low = key == "keep" ? 0 : 1, high = key == "keep" ? 1000 : 20;
            // The empty test is needed because strtol on an empty string also stops at the
            // terminator and returns 0, which keep would accept. A number too big for long is
            // clamped to its limit and fails the range.
            if (a.empty() || !end || *end != '\0' || n < low || n > high)
                return fail(fmt::format("{}: wants a whole number from {} to {}, got '{}'", key, low, high, a));
            if (key == "keep") habit.keep = int(n);
            else habit.tapsPerSecond = double(n);
        } else if (key == "days") {
            const auto days = parseWeekdays(a);
            if (!days) return fail(fmt::format("days: wants weekdays such as sat,sun (mon tue wed thu fri sat sun), got '{}'", a));
            habit.weekdays = *days;
        } else if (key == "every") {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            if (a.empty() || !end || *end != '\0' || n < 1 || n > 365)
                return fail(fmt::format("every: wants a whole number of days from 1 to 365, got '{}'", a));
            habit.every = int(n);
        } else if (key == "react") {
            const auto length = parseLength(a);
            // The unit m means minutes, so "500m" is 30000 seconds and is refused.
            if (!length || *length > 10) return fail(fmt::format("react: wants a length up to 10s such as 0.5s, got '{}'", a));
            habit.reactSeconds = *length;
        } else if (key == "read") {
            char* end = nullptr;
            const double n = std::strtod(a.c_str(), &end);
            if (a.empty() || !end || *end != '\0' || !std::isfinite(n) || n < 1 || n > 100)
                return fail(fmt::format("read: wants the characters read a second, from 1 to 100, got '{}'", a));
            habit.readPerSecond = n;
        } else if (key == "tree" || key == "feed" || key == "trade" || key == "welcome") {
            const auto yes = parseYesNo(a);
            if (!yes) return fail(fmt::format("{}: wants yes or no, got '{}'", key, a));
            bool& setting = key == "tree" ? habit.tapTree : key == "feed" ? habit.feed
                          : key == "trade" ? habit.trade : habit.welcome;
            setting = *yes;
        } else {
            return fail(fmt::format("unknown setting '{}' (name, first, visit, days, every, tree, feed, trade, keep, welcome, taps, react, read)",
                                    key));
        }
    }
    // These faults belong to the whole file, so they carry no line number. Either kind of visit
    // line is enough: a file with only "first" lines passes.
    if (habit.name.empty()) error = fmt::format("{}: no \"name\" line", file);
    else if (habit.everyDay.empty() && habit.firstDay.empty())
        error = fmt::format("{}: no \"visit\" line: the player never plays", file);
    // The text was cleared before the loop and fail returns at once, so anything in it here comes
    // from the two checks above.
    if (!error.empty()) return std::nullopt;
    return habit;
}

}  // namespace hm

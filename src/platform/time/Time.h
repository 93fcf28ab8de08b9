// UTC date-times and time spans in 100-nanosecond ticks, the game's only notion of time.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

constexpr int64_t saturatedAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan fromTicks(int64_t t) { return TimeSpan{t}; }
    static TimeSpan fromSeconds(double s);
    static TimeSpan fromMinutes(double m) { return fromSeconds(m * 60.0); }
    static TimeSpan fromHours(double h) { return fromSeconds(h * 3600.0); }

    double totalSeconds() const { return double(ticks) / double(TicksPerSecond); }
    double totalMinutes() const { return double(ticks) / double(TicksPerMinute); }
    double totalHours() const { return double(ticks) / double(TicksPerHour); }
    // Components of the span, each carrying the span's sign (as .NET-style spans do).
    int days() const { return int(ticks / TicksPerDay); }
    int hours() const { return int((ticks / TicksPerHour) % 24); }
    int minutes() const { return int((ticks / TicksPerMinute) % 60); }
    int seconds() const { return int((ticks / TicksPerSecond) % 60); }

    // Custom patterns: "mm", "m", "hh", "h", "ss", "s", "dd", "d" and quoted literals ('x' or \x).
    // Component digits are the magnitude: a negative span shows without a sign.
    std::string format(std::string_view pattern) const;

    // Sums saturate at the ends of the tick count instead of wrapping.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {saturatedAdd(a.ticks, b.ticks)}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + (-b); }
    friend constexpr TimeSpan operator-(TimeSpan a) {
        return {a.ticks == INT64_MIN ? INT64_MAX : -a.ticks};
    }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

// A UTC instant counted in ticks from 0001-01-01T00:00:00Z; the default value is that first instant.
// Instants run from that first one to the last tick of 9999-12-31; arithmetic stops at either end.
struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999Z
    int64_t ticks = 0;

    static constexpr DateTime fromTicks(int64_t t) { return DateTime{t}; }
    static DateTime fromUnixNanoseconds(int64_t ns);
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int64_t subsecondTicks = 0);
    // ISO-8601 UTC: "2026-01-01T00:00:00Z", with any fraction up to seven digits, 'Z' or "+00:00".
    static std::optional<DateTime> parseIso(std::string_view text);
    // "2026-01-01T00:00:00.0000000Z": seven fractional digits, so a round trip keeps every tick.
    std::string toIso() const;

    int64_t unixSeconds() const;

    // The same instant held within the range a date-time has.
    constexpr DateTime clamped() const { return {ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks}; }

    friend constexpr DateTime operator+(DateTime a, TimeSpan b) {
        return DateTime{saturatedAdd(a.ticks, b.ticks)}.clamped();
    }
    friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return a + (-b); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) = default;
};

}  // namespace hm

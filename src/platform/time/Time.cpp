/*
 * Turns calendar dates, ISO text and Unix times into tick counts and back, and prints spans by
 * walking a pattern. Two private helpers carry the day-count arithmetic in opposite directions, so
 * a change to one needs the matching change in the other. parseIso checks every field before it
 * calls fromCivil, which checks nothing itself.
 */
#include "platform/time/Time.h"

#include <cmath>
#include <cstdio>

namespace hm {

namespace {
// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Days since 1 March: 1 March gives 2 / 5 + 0 = 0, and 1 April gives 155 / 5 + 0 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSinceUnix = era * 146097 + int64_t(doe) - 719468;
    return daysSinceUnix + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void civilFromDays(int64_t days0001, int64_t& y, unsigned& m, unsigned& d) {
    int64_t z = days0001 - 719162 + 719468;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so negative values are
    // shifted first to round down.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day closing year 3:
    // (1460 - 1) / 365 = 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

constexpr int64_t kUnixEpochTicks = 719162LL * TimeSpan::TicksPerDay;

int64_t magnitude(int64_t v) { return v < 0 ? -v : v; }
}  // namespace

TimeSpan TimeSpan::fromSeconds(double s) {
    // Beyond the tick count's range a span stands at its end; no span at all is no time.
    const double t = s * double(TicksPerSecond);
    if (std::isnan(t)) return TimeSpan{};
    // The bound lies just under the largest 64-bit value, about 9.22e18, so llround is never
    // handed a number it cannot represent.
    if (t >= 9.2e18) return TimeSpan{INT64_MAX};
    if (t <= -9.2e18) return TimeSpan{INT64_MIN};
    return TimeSpan{int64_t(std::llround(t))};
}

std::string TimeSpan::format(std::string_view pattern) const {
    const int64_t t = magnitude(ticks);
    const int64_t parts[] = {t / TicksPerDay, (t / TicksPerHour) % 24, (t / TicksPerMinute) % 60, (t / TicksPerSecond) % 60};
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            // A quote without a partner takes the rest of the pattern as literal text.
            const size_t end = pattern.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop;
            continue;
        }
        if (c == '\\' && i + 1 < pattern.size()) {
            out.push_back(pattern[++i]);
            continue;
        }
        int which = c == 'd' ? 0 : c == 'h' ? 1 : c == 'm' ? 2 : c == 's' ? 3 : -1;
        if (which < 0) {
            out.push_back(c);
            continue;
        }
        // The length of the run is the least number of digits: 5 minutes shows as "5" for "m" and
        // "05" for "mm", while 123 days stays "123" for "dd".
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        i += run - 1;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%0*lld", int(run), (long long)parts[which]);
        out += buf;
    }
    return out;
}

DateTime DateTime::fromUnixNanoseconds(int64_t ns) { return DateTime{kUnixEpochTicks + ns / 100}; }

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, int64_t subsecondTicks) {
    const int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
    return DateTime{days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + subsecondTicks};
}

int64_t DateTime::unixSeconds() const {
    const int64_t d = ticks - kUnixEpochTicks;
    // Rounds down, also before 1970: one tick before the epoch gives -10000000 / 10000000 = -1,
    // where plain division would give 0.
    return (d >= 0 ? d : d - (TimeSpan::TicksPerSecond - 1)) / TimeSpan::TicksPerSecond;
}

std::string DateTime::toIso() const {
    const int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t rest = ticks % TimeSpan::TicksPerDay;
    int64_t y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lldZ", (long long)y, m, d,
                  (long long)(rest / TimeSpan::TicksPerHour), (long long)(rest / TimeSpan::TicksPerMinute % 60),
                  (long long)(rest / TimeSpan::TicksPerSecond % 60), (long long)(rest % TimeSpan::TicksPerSecond));
    return buf;
}

std::optional<DateTime> DateTime::parseIso(std::string_view s) {
    auto digits = [&](size_t pos, size_t n, int& out) {
        if (pos + n > s.size()) return false;
        out = 0;
        for (size_t i = 0; i < n; ++i) {
            const char c = s[pos + i];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, se;
    // The length test comes before the first direct index, so s[4] to s[16] are there to read.
    if (!digits(0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d) ||
        (s[10] != 'T' && s[10] != ' ') || !digits(11, 2, h) || s[13] != ':' || !digits(14, 2, mi) || s[16] != ':' ||
        !digits(17, 2, se))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || h > 23 || mi > 59 || se > 59) return std::nullopt;
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d < 1 || d > monthDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    size_t pos = 19;
    int64_t frac = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        size_t n = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // Digits after the seventh are read past but dropped, being finer than a tick.
            if (n < 7) frac = frac * 10 + (s[pos] - '0');
            ++n;
            ++pos;
        }
        if (n == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" is 5, multiplied by ten six times to 5000000,
        // half a second.
        for (size_t k = n; k < 7; ++k) frac *= 10;
    }
    // The whole remainder must be the zone, so a missing zone, another offset or trailing text is
    // refused.
    const std::string_view zone = s.substr(pos);
    if (zone != "Z" && zone != "+00:00" && zone != "z") return std::nullopt;
    return fromCivil(y, mo, d, h, mi, se, frac);
}

}  // namespace hm

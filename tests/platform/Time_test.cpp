/*
 * Checks the UTC instant, span, clock and random number types, mostly through tables of inputs and
 * expected results. Instants and spans hold whole ticks, ten million to the second, and arithmetic
 * on them has to stop at the ends of the range. LatestTimeClock is stepped over a ManualClock, so
 * each of its answers depends on the steps before it. The two random generators share a seed and
 * have to be drawn from in the same order to stay comparable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/time/LatestTimeClock.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace hm {
namespace {

TEST(TimeTest, IsoRoundTripKeepsEveryTick) {
    const DateTime t = DateTime::fromCivil(2026, 3, 14, 15, 9, 26, 5358979);
    // The last argument of fromCivil counts ticks, so 5358979 prints as exactly seven fraction
    // digits.
    EXPECT_EQ(t.toIso(), "2026-03-14T15:09:26.5358979Z");
    EXPECT_EQ(DateTime::parseIso(t.toIso()), t);
    EXPECT_EQ(DateTime::parseIso("2026-01-01T00:00:00Z"), DateTime::fromCivil(2026, 1, 1));
    EXPECT_EQ(DateTime().toIso(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime::fromCivil(1970, 1, 1).unixSeconds(), 0);
    // Month 13, 30 February, hour 24, a missing zone and a dot without digits must each be
    // refused, not rolled over into a nearby date.
    for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-01-01T00:00:00", "tomorrow",
                            "2026-01-01T00:00:00.Z", "2026-01-01T24:00:00Z"})
        EXPECT_FALSE(DateTime::parseIso(bad)) << bad;
    EXPECT_TRUE(DateTime::parseIso("2024-02-29T12:00:00+00:00"));
}

TEST(TimeTest, SpanPatterns) {
    struct Case {
        double seconds;
        const char* pattern;
        const char* text;
    } cases[] = {
        {90 - 25.4, "mm':'ss", "01:04"},   {3725 - 0.5, "mm':'ss", "02:04"}, {60 - 65, "mm':'ss", "00:05"},
        {3 * 3600 + 7 * 60, "h':'mm", "3:07"}, {26 * 3600, "h':'mm", "2:00"}, {59.99, "mm\\:ss", "00:59"},
    };
    // Formatting drops fractions, the sign and units above the pattern: 64.6 s gives 01:04, 3724.5
    // s loses its hour and gives 02:04, -5 s gives 00:05, and 26 hours shows as 2:00.
    for (auto& c : cases) EXPECT_EQ(TimeSpan::fromSeconds(c.seconds).format(c.pattern), c.text) << c.seconds;
}

// Times past either end of the range stand at that end, never wrap round to the other.
TEST(TimeTest, ArithmeticStopsAtTheEndsOfTheRange) {
    const DateTime last = DateTime::fromTicks(DateTime::MaxTicks);
    EXPECT_EQ(last, DateTime::fromCivil(9999, 12, 31, 23, 59, 59, TimeSpan::TicksPerSecond - 1));
    EXPECT_EQ(last.toIso(), "9999-12-31T23:59:59.9999999Z");
    const DateTime late = DateTime::fromCivil(9999, 12, 31, 23, 59, 0);
    struct Case {
        const char* what;
        DateTime got;
        DateTime want;
    } cases[] = {
        {"two minutes past 23:59 on the last day", late + TimeSpan::fromSeconds(120), last},
        {"an absurd span forward", late + TimeSpan::fromSeconds(1e300), last},
        {"an absurd span back", late - TimeSpan::fromSeconds(1e300), DateTime{}},
        {"before the first instant", DateTime{} - TimeSpan::fromSeconds(1), DateTime{}},
        {"no span at all", late + TimeSpan::fromSeconds(std::nan("")), late},
        {"the largest span", late + TimeSpan::fromTicks(INT64_MAX), last},
        {"the smallest span", late + TimeSpan::fromTicks(INT64_MIN), DateTime{}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ((TimeSpan::fromTicks(INT64_MAX) + TimeSpan::fromSeconds(1)).ticks, INT64_MAX);
    // Plus 2^63 does not fit in a signed 64-bit integer, so negating the minimum has to yield the
    // maximum.
    EXPECT_EQ((-TimeSpan::fromTicks(INT64_MIN)).ticks, INT64_MAX);
    EXPECT_EQ(TimeSpan::fromSeconds(-1e300).ticks, INT64_MIN);
}

TEST(LatestTimeClockTest, NeverGoesBackNorLeavesTheRange) {
    ManualClock machine(DateTime::fromCivil(2026, 6, 1));
    LatestTimeClock clock(machine);
    clock.holdAtLeast(DateTime::fromCivil(2026, 6, 2));
    struct Step {
        DateTime machine;
        DateTime game;
    } steps[] = {
        {DateTime::fromCivil(2026, 6, 1), DateTime::fromCivil(2026, 6, 2)},        // behind the saved time
        {DateTime::fromCivil(2026, 6, 3), DateTime::fromCivil(2026, 6, 3)},        // past it: the machine's
        {DateTime::fromCivil(1970, 1, 1), DateTime::fromCivil(2026, 6, 3)},        // set back
        {DateTime::fromCivil(2026, 6, 3, 0, 0, 1), DateTime::fromCivil(2026, 6, 3, 0, 0, 1)},
        {DateTime::fromTicks(DateTime::MaxTicks + 5), DateTime::fromTicks(DateTime::MaxTicks)},
        {DateTime::fromTicks(-5), DateTime::fromTicks(DateTime::MaxTicks)},
    };
    // The steps share one clock and the highest time so far carries over: once MaxTicks is
    // reached, a machine reading of -5 still gives MaxTicks.
    for (const Step& s : steps) {
        machine.set(s.machine);
        EXPECT_EQ(clock.utcNow(), s.game) << s.machine.ticks;
    }
}

TEST(RandomTest, RangesAndDeterminism) {
    SeededRandom a(7), b(7);
    bool sawLow = false, sawHigh = false;
    // The upper bound is exclusive, so the draws are 1 to 3, and 2000 of them make missing either
    // end practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int v = a.rangeInt(1, 4);
        EXPECT_EQ(v, b.rangeInt(1, 4));
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        sawLow |= v == 1;
        sawHigh |= v == 3;
        const float f = a.rangeFloat(-2, 2);
        // Drawn only to keep b in step with a; without it the next integers of the two would no
        // longer match.
        b.rangeFloat(-2, 2);
        ASSERT_GE(f, -2);
        ASSERT_LE(f, 2);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.rangeInt(45, 45), 45);
}

}  // namespace
}  // namespace hm

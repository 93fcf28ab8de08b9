#include "platform/time/Random.h"

namespace hm {

int SeededRandom::rangeInt(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // A reversed range draws from (max, min], as engines of this kind do.
    const bool reversed = maxExclusive < minInclusive;
    const int64_t lo = reversed ? int64_t(maxExclusive) + 1 : minInclusive;
    const uint64_t span = reversed ? uint64_t(int64_t(minInclusive) - maxExclusive)
                                   : uint64_t(int64_t(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = engine_(); while (r >= limit);
    return int(lo + int64_t(r % span));
}

float SeededRandom::rangeFloat(float min, float max) {
    // 2^24 + 1 evenly spaced points from 0 to 1 inclusive, so both ends can come up.
    const uint64_t steps = (1ULL << 24);
    const double u = double(engine_() % (steps + 1)) / double(steps);
    return float(double(min) + (double(max) - double(min)) * u);
}

}  // namespace hm

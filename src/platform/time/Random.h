// The engine's random source: integers in a half-open range, reals in a closed range.
#pragma once
#include <cstdint>
#include <random>

namespace hm {

class Random {
public:
    virtual ~Random() = default;
    // Uniform integer in [minInclusive, maxExclusive); equal bounds give the bound itself.
    virtual int rangeInt(int minInclusive, int maxExclusive) = 0;
    // Uniform real in [min, max], both ends possible.
    virtual float rangeFloat(float min, float max) = 0;
};

// Deterministic for a given seed on every platform (the distributions are our own, not the library's).
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1) : engine_(seed) {}
    int rangeInt(int minInclusive, int maxExclusive) override;
    float rangeFloat(float min, float max) override;
    void reseed(uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace hm

// An engine on a manual clock and a seeded random source, with a log the test can read.
#pragma once
#include "platform/core/Engine.h"

namespace hm::test {

struct TestEngine {
    ManualClock clock{DateTime::fromCivil(2026, 1, 1)};
    SeededRandom random{42};
    Log log;
    MemoryLog logged{log};
    Engine engine{clock, random, log};

    TestEngine() { log.setStderr(false); }
    // Advances the clock and steps one frame of the given length.
    void frame(double seconds = 1.0 / 60) {
        clock.advanceSeconds(seconds);
        engine.step(seconds);
    }
};

}  // namespace hm::test

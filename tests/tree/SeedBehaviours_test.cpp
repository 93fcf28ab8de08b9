/*
 * Checks the seed components one at a time: the growth timer, the remaining-time text, the picture
 * choice, the glow flag, and the clock and time-stop states. The Seed fixture builds one seed
 * whose timer takes its bounds from the persisted object container and writes its grown flag to
 * the seed's own parameters. Tests call the onState methods directly and move the clock by hand,
 * so onStateAwake has to draw the growth time before an update or a text is checked. The last test
 * uses a bare TestEngine with two stoppers instead.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/graphs/fsm/StateMachine.h"
#include "tree/SeedAutoGlow.h"
#include "tree/SeedGetImage.h"
#include "tree/SpawnerWorld.h"
#include "tree/TimeCheck.h"
#include "tree/TimeClock.h"
#include "tree/TimeSeed.h"
#include "tree/TimeStop.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// One seed object with its own parameters and its timer, as the seed template carries them.
struct Seed : test::TreeWorld {
    GameObject* seed = nullptr;
    ParameterContainer* params = nullptr;
    TimeSeed* timer = nullptr;
    explicit Seed(int under = 30, int upper = 60) {
        object->setInt("WoodTimeUnder", under);
        object->setInt("WoodTimeUpper", upper);
        main = &t.engine.buildScene("main", [&](Scene& s) {
            seed = &s.createObject("4");
            seed->setTag("shoku");
            params = &seed->addComponent<ParameterContainer>();
            params->addInt("ItemID", 4);
            params->addObject("Image");
            params->addBool("TimeUP");
            params->addObject("Self", seed);
            timer = &seed->addComponent<TimeSeed>();
            timer->parameterContainer = object;
            timer->BoolParameter = {{params, "TimeUP"}};
        });
    }
};

TEST(TimeSeedTest, GrowTimeLiesWithinTheTreeBounds) {
    struct Case {
        int under, upper, lo, hi;
    };
    // The upper bound is left out of the draw: 30 to 60 gives 30 to 59, and 0 to 1 gives 0. Equal
    // bounds give that bound, which later tests use to fix the time.
    const Case cases[] = {{30, 60, 30, 59}, {45, 45, 45, 45}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        int lo = 1 << 30, hi = -1;
        // 300 draws over 30 possible values make both ends practically certain to appear, and
        // reseeding with i before onStateAwake makes the result the same in each run.
        for (int i = 0; i < 300; ++i) {
            Seed s(c.under, c.upper);
            s.t.random.reseed(uint64_t(i));
            s.timer->onStateAwake();
            lo = std::min(lo, s.timer->RESPAWN_TIME());
            hi = std::max(hi, s.timer->RESPAWN_TIME());
            EXPECT_EQ(s.timer->lastDateTime(), s.t.clock.utcNow());
            EXPECT_EQ(s.timer->seedGrowSeconds(), s.timer->RESPAWN_TIME());
        }
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST(TimeSeedTest, MissingBoundsGrowAtOnce) {
    Seed s;
    // Without a container the time is 0, so the first update marks the seed grown though the clock
    // has not moved.
    s.timer->parameterContainer = nullptr;
    s.timer->onStateAwake();
    EXPECT_EQ(s.timer->RESPAWN_TIME(), 0);
    s.timer->onStateUpdate();
    EXPECT_TRUE(s.params->getBool("TimeUP"));
}

TEST(TimeSeedTest, GrownOnTheFirstUpdateAtItsTime) {
    Seed s(90, 90);
    s.timer->onStateAwake();
    s.t.clock.advanceSeconds(89.9);
    s.timer->onStateUpdate();
    EXPECT_FALSE(s.params->getBool("TimeUP"));
    // Scaled time does not slow growth.
    s.t.engine.setTimeScale(0);
    // 89.9 + 0.1 reaches the full 90 seconds, and reaching them is enough. The timer goes by the
    // engine's UTC clock, which a time scale of 0 does not stop.
    s.t.clock.advanceSeconds(0.1);
    s.timer->onStateUpdate();
    EXPECT_TRUE(s.params->getBool("TimeUP"));
    s.t.clock.advanceSeconds(10);
    s.timer->onStateUpdate();
    EXPECT_TRUE(s.params->getBool("TimeUP"));
}

TEST(TimeCheckTest, ShowsRemainingTimeWithHoursFromAnHourOn) {
    struct Case {
        int grow;
        double elapsed;
        const char* text;
    };
    // Fractions of a second are cut off: 90 - 25.4 = 64.6 reads 01:04 and 3600 - 0.5 reads 59:59.
    // Hours run on past a day, so 90000 seconds read 25:00:00. At 65 seconds of 60 the text is
    // 00:05, the five seconds past the time without a sign.
    const Case cases[] = {{90, 25.4, "01:04"},        {3725, 0.5, "1:02:04"}, {60, 65, "00:05"},
                         {60, 0, "01:00"},           {3600, 0, "1:00:00"},   {3600, 0.5, "59:59"},
                         {12300, 0, "3:25:00"},      {90000, 0, "25:00:00"}};
    for (const Case& c : cases) {
        Seed s(c.grow, c.grow);
        s.timer->onStateAwake();
        s.t.clock.advanceSeconds(c.elapsed);
        auto& label = s.main->createObject("Time").addComponent<RichText>();
        auto& check = s.seed->addComponent<TimeCheck>();
        check.TimeText = &label;
        check.SeedParameter = {{s.params, "Self"}};
        check.onStateBegin();
        EXPECT_EQ(label.text, c.text) << c.grow << " " << c.elapsed;
        EXPECT_EQ(check.shown(), c.text);
    }
}

TEST(SeedGetImageTest, LastFlagSetWins) {
    Seed s;
    auto& image = s.seed->addComponent<SeedGetImage>();
    image.ParameterContainer = s.params;
    image.impoter = s.importer;
    test::setField(image, "sTemplateDataBase", s.templates);
    GameObject* hana = s.system->findByPath("@hana-mushi");
    GameObject* get = s.system->findByPath("@get-mushi");
    image.hana = true;
    image.onStateBegin();
    EXPECT_EQ(s.params->getObject("Image"), hana);
    // hana is still set here, so with all three flags on the GetAnime picture is the one kept.
    image.Seed = true;
    image.GetAnime = true;
    image.onStateBegin();
    EXPECT_EQ(s.params->getObject("Image"), get);
    // No flag: the previous choice stands.
    image.Seed = image.hana = image.GetAnime = false;
    // Emptied so that the picture found afterwards must have been written again from the
    // remembered choice.
    s.params->setObject("Image", nullptr);
    image.onStateBegin();
    EXPECT_EQ(s.params->getObject("Image"), get);
}

TEST(SeedAutoGlowTest, SetsTheFlagOnEveryTaggedObject) {
    Seed s;
    GameObject& other = s.main->createObject("9");
    other.setTag("shoku");
    auto& p = other.addComponent<ParameterContainer>();
    p.addBool("Glow");
    s.params->addBool("Glow");
    auto& glow = s.seed->addComponent<SeedAutoGlow>();
    glow.ParameterName = "Glow";
    glow.Switch = true;
    glow.Tag = "shoku";
    glow.onStateBegin();
    EXPECT_TRUE(s.params->getBool("Glow"));
    EXPECT_TRUE(p.getBool("Glow"));
    glow.Tag = "nobody";
    glow.Switch = false;
    glow.onStateBegin();
    EXPECT_TRUE(p.getBool("Glow"));
}

TEST(TimeClockAndStopTest, FlagObjectAndTimeScale) {
    Seed s;
    s.params->addBool("Clock");
    GameObject& made = s.main->createTemplate("Clock");
    auto& clock = s.seed->addComponent<TimeClock>();
    clock.BoolParameter = {{s.params, "Clock"}};
    clock.Template = &made;
    clock.onStateBegin();
    EXPECT_TRUE(s.params->getBool("Clock"));
    GameObject* clone = s.t.engine.find("Clock");
    ASSERT_NE(clone, nullptr);
    // The template lives in main, so the persistent scene shows that this is the clone made by the
    // state, which outlasts the main screen.
    EXPECT_EQ(clone->scene(), &s.t.engine.persistentScene());

    auto& stop = s.seed->addComponent<TimeStop>();
    s.t.engine.setTimeScale(0.5f);
    stop.onStateBegin();
    EXPECT_EQ(s.t.engine.timeScale(), 0);
    stop.onStateEnd();
    EXPECT_EQ(s.t.engine.timeScale(), 1);
}

// Two stoppers (a question over a tutorial page, say): time goes on only once neither holds it, whichever
// lets go first and however it lets go ('+' its state begins, '-' it ends, 'x' its object is destroyed
// without an end).
TEST(TimeStopTest, TimeStandsStillWhileAnyStopperHoldsIt) {
    struct Case {
        const char* steps;
        // The time scale after each step.
        std::vector<float> scales;
    };
    // A second begin by the same stopper needs no second end, and destroying a stopper that holds
    // nothing releases nothing. In the last row an end without a begin still turns the starting
    // 0.5 into 1.
    const Case cases[] = {
        {"A+ B+ A- B-", {0, 0, 0, 1}},
        {"A+ B+ B- A-", {0, 0, 0, 1}},
        {"A+ B+ Ax B-", {0, 0, 0, 1}},
        {"A+ B+ B- Ax", {0, 0, 0, 1}},
        {"A+ Bx A-", {0, 0, 1}},
        {"A+ A+ A-", {0, 0, 1}},
        {"A+ A- B+ Ax B-", {0, 1, 0, 0, 1}},
        {"B- A+ A-", {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        test::TestEngine t;
        GameObject *a = nullptr, *b = nullptr;
        t.engine.buildScene("main", [&](Scene& s) {
            a = &s.createObject("A");
            b = &s.createObject("B");
            a->addComponent<TimeStop>();
            b->addComponent<TimeStop>();
        });
        t.engine.setTimeScale(0.5f);
        std::istringstream steps(c.steps);
        std::string step;
        for (float scale : c.scales) {
            ASSERT_TRUE(steps >> step);
            SCOPED_TRACE(step);
            GameObject* o = step[0] == 'A' ? a : b;
            if (step[1] == '+') o->getComponent<TimeStop>()->onStateBegin();
            else if (step[1] == '-') o->getComponent<TimeStop>()->onStateEnd();
            else {
                // No onStateEnd is called here, so the release has to come from the destruction
                // itself; the frame runs before the scale is checked.
                t.engine.destroy(*o);
                t.frame();
            }
            EXPECT_EQ(t.engine.timeScale(), scale);
        }
    }
}

}  // namespace
}  // namespace hm

// The summary of the time away, on the shipped scenes: after a return from the background it names what
// changed while away, a tap puts it away, a short absence says nothing, and tutorial pages wait for it.
#include <gtest/gtest.h>

#include "glue/TutorialGuide.h"
#include "glue/WelcomeBack.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct WelcomeBackRun : ::testing::Test, test::ShippedGame {
    WelcomeBackRun() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 9);
        frames(3, 1.0 / 60);
    }
    WelcomeBack& summary() { return *find("welcomeback", "/Summary")->getComponent<WelcomeBack>(); }
    TutorialGuide& guide() { return *find("tutorial", "/Guide")->getComponent<TutorialGuide>(); }
    void away(double seconds) {
        engine().sendPause(true);
        runner->clock().advanceSeconds(seconds);
        engine().sendPause(false);
        frames(5, 1.0 / 60);
    }
    int seeds(bool grownOnly) {
        int n = 0;
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (!grownOnly || s->getComponent<ParameterContainer>()->getBool("TimeUP")) ++n;
        return n;
    }
};

TEST_F(WelcomeBackRun, AReturnFromTheBackgroundNamesWhatChangedAndATapPutsItAway) {
    // A first start has nothing to sum up.
    EXPECT_FALSE(summary().showing());
    // Read the greeting, so the tutorial's next page waits for a grown seed.
    while (guide().showing() >= 0) {
        engine().click(*find("tutorial", "/UI/Panel"));
        frames(1, 1.0 / 60);
    }
    // Two seeds out, still growing; the tree holds three at this level.
    for (int i = 0; i < 10 && seeds(false) < 2; ++i) frames(1, 1);
    // Their timers start with their graphs, in the frame after the drop.
    frames(2, 1.0 / 60);
    const int outBefore = seeds(false);
    ASSERT_EQ(outBefore, 2);
    ASSERT_EQ(seeds(true), 0);
    ParameterContainer& object = *find("system", "/Containers/Object")->getComponent<ParameterContainer>();
    object.setBool("TVbonus", true);
    engine().sendPause(true);
    runner->clock().advanceSeconds(2 * 3600);
    // The bonus ran out meanwhile (its controller clears the flag once the clock is past it).
    object.setBool("TVbonus", false);
    engine().sendPause(false);
    frames(1, 1.0 / 60);
    // Until the summary is read, no tutorial page comes up, though seeds have grown.
    EXPECT_EQ(guide().showing(), -1);
    frames(4, 1.0 / 60);
    ASSERT_TRUE(summary().showing());
    EXPECT_EQ(summary().seedsDropped(), seeds(false) - outBefore);
    EXPECT_EQ(summary().seedsGrown(), seeds(true));
    EXPECT_GE(summary().seedsGrown(), outBefore);
    EXPECT_TRUE(summary().bonusRanOut());
    EXPECT_TRUE(find("welcomeback", "/UI/Panel/Box/BonusEnded")->activeSelf());
    EXPECT_EQ(guide().showing(), -1);

    engine().click(*find("welcomeback", "/UI/Panel"));
    frames(2, 1.0 / 60);
    EXPECT_FALSE(summary().showing());
    // Now the tutorial goes on with the grown seed's page.
    EXPECT_EQ(guide().textShown(), 3);
}

TEST_F(WelcomeBackRun, AShortAbsenceOrOneInWhichNothingHappenedSaysNothing) {
    away(5 * 60);
    EXPECT_FALSE(summary().showing());
    // Long enough, but the tree was full and every seed grown before: nothing new to tell.
    frames(400, 1);
    ASSERT_EQ(seeds(true), seeds(false));
    away(3600);
    EXPECT_FALSE(summary().showing());
}

}  // namespace
}  // namespace hm

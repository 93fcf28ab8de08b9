// Values at the top of the integer range in a saved game of the shipped content: the game plays on,
// nothing wraps round, nothing becomes free.
#include <gtest/gtest.h>

#include <climits>

#include "platform/params/ParameterContainer.h"
#include "platform/basics/SaturatedInt.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

TEST(SaturatedIntTest, SumsStopAtTheEnds) {
    struct Case {
        int got, want;
    } cases[] = {
        {addSaturated(INT_MAX, 1), INT_MAX},       {addSaturated(INT_MAX, INT_MAX), INT_MAX},
        {addSaturated(INT_MIN, -1), INT_MIN},      {addSaturated(2, 3), 5},
        {subtractSaturated(INT_MIN, 1), INT_MIN},  {subtractSaturated(0, INT_MIN), INT_MAX},
        {subtractSaturated(10, 4), 6},             {addSaturated(-5, INT_MAX), INT_MAX - 5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(HostileValuesTest, TheTopOfTheRangeInASaveNeverWrapsNorMakesAnythingFree) {
    test::ShippedGame g;
    const DateTime start = DateTime::fromCivil(2026, 7, 1, 8, 0, 0);
    g.launch(start, 31);
    g.runner->frame(1);
    g.container("Object").setInt("woodHP", INT_MAX);
    g.container("Object").setInt("Reisyu", INT_MAX);
    g.container("Story").setInt("Shikigami", INT_MAX);
    g.launch(start + TimeSpan::fromSeconds(10), 31);
    g.runner->frame(1);
    // The next spirit after the last there is has no price: never 0, never for sale.
    EXPECT_EQ(g.container("Story").getInt("Shikigami"), INT_MAX);
    // Taps on the tree: its hit points reach the next level and start again from 0, never below.
    for (int i = 0; i < 3; ++i) {
        g.engine().click(g.at("main", "/UI/TreeTap"));
        g.runner->frame(1.0 / 60);
        EXPECT_GE(g.container("Object").getInt("woodHP"), 0);
    }
    EXPECT_EQ(g.container("Object").getInt("WoodsLevel"), 2);
    EXPECT_EQ(g.container("Object").getInt("Reisyu"), INT_MAX);
    g.runner->quit();
    EXPECT_EQ(g.logged.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace hm

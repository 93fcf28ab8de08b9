// The feeding screen on the shipped scenes and tables, in each language: it offers only creatures that
// synthesis combines with the seed, says so when there are none, and follows a seed that grows while it
// is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// A new game in the language of the test.
struct FeedScreen : ::testing::TestWithParam<const char*>, test::ShippedGame {
    FeedScreen() { launchIn(GetParam()); }
    static ParameterContainer& params(GameObject* o) { return *o->getComponent<ParameterContainer>(); }
    // A seed the tree dropped (ids 1 to 24) that has most of its grow time still to go, its graphs running.
    GameObject* youngSeed() {
        for (int i = 0; i < 20; ++i) {
            frames(1, 1);
            for (GameObject* s : engine().findAllWithTag("shoku"))
                if (!params(s).getBool("TimeUP") && params(s).getInt("goseiID") == 0) {
                    frames(1, 1.0 / 60);
                    return s;
                }
        }
        return nullptr;
    }
    // A tap on the seed opens its feeding screen.
    void openFeeding(GameObject* seed) {
        engine().click(*seed);
        frames(3, 1.0 / 60);
        ASSERT_NE(engine().findScene("feed"), nullptr) << "no feeding screen for seed " << seed->name();
    }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (auto& e : find("feed", "/UI/Panel/List")->children())
            if (!e->pendingDestroy()) out.push_back(e->name());
        return out;
    }
    int selected() { return params(find("feed", "/Controller")).getInt("Selected"); }
    std::string toast() { return find("main", "/UI/Toast/Box/Text")->getComponent<RichText>()->text; }
};

// Every synthesis result is of a combined family (25 to 48), which combines with nothing: held alone,
// it is not offered, and the screen says nothing can be fed, as it does with nothing held. Held beside a
// creature of another basic family, only that one is offered and chosen, and Feed feeds it.
TEST_P(FeedScreen, OffersOnlyCreaturesThatCombineWithTheSeed) {
    GameObject* seed = youngSeed();
    ASSERT_NE(seed, nullptr);
    const int dropped = params(seed).getInt("ItemID");
    ASSERT_LE(dropped, 24);
    const int combined = 30, other = ((dropped - 1) / 8 + 1) % 3 * 8 + 2, own = (dropped - 1) / 8 * 8 + 1;
    container("Tentacle").setInt("Item" + std::to_string(combined), 2);
    container("Tentacle").setInt("Item" + std::to_string(own), 3);

    openFeeding(seed);
    EXPECT_EQ(listed(), std::vector<std::string>{"NoItem"});
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(find("feed", "/UI/Panel/List/NoItem/Text")->getComponent<RichText>()->text, ui(93));
    EXPECT_FALSE(find("feed", "/UI/Panel/Choice")->activeSelf()) << "a chosen creature's row with none chosen";
    // Feed with nothing to feed closes the screen and leaves the seed and the stock as they were.
    tap("feed", "/UI/Panel/Feed");
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("feed"), nullptr);
    EXPECT_EQ(params(seed).getInt("ItemID"), dropped);
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(combined)), 2);

    container("Tentacle").setInt("Item" + std::to_string(other), 1);
    frames(6, 1);  // the seed's time shown by the tap runs out, and it offers itself again
    openFeeding(seed);
    EXPECT_EQ(listed(), std::vector<std::string>{std::to_string(other)});
    EXPECT_EQ(selected(), other);
    EXPECT_TRUE(find("feed", "/UI/Panel/Choice")->activeSelf());
    tap("feed", "/UI/Panel/Feed");
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("feed"), nullptr);
    EXPECT_EQ(params(seed).getInt("goseiID"), other);
    EXPECT_GE(params(seed).getInt("ItemID"), 25);
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(other)), 0);
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(combined)), 2);
}

// The seed grows while its feeding screen is up: it can no longer be fed, so the screen does not count
// its time on past zero but closes, saying the seed has grown; the seed, grown, is harvested by a tap.
TEST_P(FeedScreen, ClosesWhenItsSeedGrowsMeanwhile) {
    GameObject* seed = youngSeed();
    ASSERT_NE(seed, nullptr);
    const int dropped = params(seed).getInt("ItemID");
    const int other = ((dropped - 1) / 8 + 1) % 3 * 8 + 1;
    container("Tentacle").setInt("Item" + std::to_string(other), 1);
    openFeeding(seed);
    int seconds = 0;
    for (; seconds < 120 && !params(seed).getBool("TimeUP"); ++seconds) {
        EXPECT_NE(engine().findScene("feed"), nullptr) << "closed before the seed grew, at " << seconds << " s";
        frames(1, 1);
    }
    ASSERT_TRUE(params(seed).getBool("TimeUP"));
    frames(2, 1.0 / 60);
    EXPECT_EQ(engine().findScene("feed"), nullptr) << "the feeding screen stayed up over a grown seed";
    EXPECT_EQ(toast(), ui(700));
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(other)), 1);
    // Grown, a tap harvests it.
    frames(120, 1.0 / 60);
    engine().click(*seed);
    frames(2, 1.0 / 60);
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(dropped)), 1);
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

// The feeding screen and the bottom strip show the seed's time from taps a fraction of a second apart in
// its second; at every frame they show the same time, to the second.
TEST_P(FeedScreen, TheFeedingScreenAndTheStripAgreeOnTheSeedsTime) {
    GameObject* seed = youngSeed();
    ASSERT_NE(seed, nullptr);
    frames(1, 0.45);
    openFeeding(seed);
    auto text = [&](const char* scene, const char* path) { return find(scene, path)->getComponent<RichText>()->text; };
    int compared = 0;
    for (int i = 0; i < 40; ++i) {
        frames(1, 0.1);
        const std::string panel = text("feed", "/UI/Panel/Time"), strip = text("main", "/UI/SeedTime");
        if (panel.empty() || strip.empty()) continue;
        ++compared;
        ASSERT_EQ(panel, strip) << "frame " << i;
    }
    EXPECT_GT(compared, 20) << "the two times were seldom both shown";
}

INSTANTIATE_TEST_SUITE_P(Languages, FeedScreen, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm

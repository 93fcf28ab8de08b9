// What the main screen answers to the player's actions, on the shipped scenes and tables: a tap on the
// tree squashes it and throws sparks, a level-up and a first find say so, a harvest leaves its get strip
// playing, and the hit points stop at the top level's value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "glue/MessageToast.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"
#include "tree/HarvestCard.h"
#include "tree/TimeCheck.h"
#include "tree/TreeTapEffect.h"

namespace hm {
namespace {

struct MainScreen : test::ShippedGame {
    explicit MainScreen(uint64_t seed = 3) {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), seed);
        skipTutorial();
        frames(1, 1.0 / 60);
    }
    GameObject& at(const std::string& path) { return ShippedGame::at("main", path); }
    std::string ui(int id) {
        auto* registry = MasterDataImporter::From(engine().findScene("system")->findByPath("/Importer"));
        registry->textID = id;
        return registry->UISelect();
    }
    MessageToast& toast() { return *at("/UI/Toast").getComponent<MessageToast>(); }
    HarvestCard& harvestCard() { return *at("/UI/Harvest").getComponent<HarvestCard>(); }
    std::string toastText() { return at("/UI/Toast/Box/Text").getComponent<RichText>()->text; }
    void tapTree() {
        engine().click(at("/UI/TreeTap"));
        frames(1, 1.0 / 60);
    }
    GameObject* grownSeed() {
        for (int i = 0; i < 400; ++i) {
            for (GameObject* s : engine().findAllWithTag("shoku"))
                if (s->getComponent<ParameterContainer>()->getBool("TimeUP")) return s;
            frames(1, 1);
        }
        return nullptr;
    }
};

struct Feedback : ::testing::Test, MainScreen {};

TEST_F(Feedback, ATapSquashesTheTreeAndThrowsSparksThatFadeAndGo) {
    GameObject& tree = at("/Tree");
    const Transform rest = tree.transform();
    auto& effect = *tree.getComponent<TreeTapEffect>();
    tapTree();
    EXPECT_TRUE(effect.squashing());
    EXPECT_GT(tree.transform().localScale.x, rest.localScale.x);
    EXPECT_LT(tree.transform().localScale.y, rest.localScale.y);
    EXPECT_EQ(effect.sparksFlying(), 6u);
    // A second tap in the middle starts over from the resting shape, not from the squashed one.
    tapTree();
    EXPECT_EQ(effect.sparksFlying(), 12u);
    frames(60, 1.0 / 60);
    EXPECT_FALSE(effect.squashing());
    EXPECT_EQ(effect.sparksFlying(), 0u);
    EXPECT_EQ(tree.transform().localScale, rest.localScale);
    EXPECT_EQ(tree.transform().localPosition, rest.localPosition);
    // The hit points moved with the taps, and the label shows them.
    EXPECT_EQ(container("Object").getInt("woodHP"), 2);
    EXPECT_EQ(at("/UI/Top/Hp").getComponent<RichText>()->text, "2");
}

// The sparks draw nothing from the random source, so tapping the tree leaves the seeds it drops alone.
TEST(FeedbackDraws, TappingTheTreeChangesNoSeed) {
    std::vector<std::string> dropped[2];
    for (int taps : {0, 1}) {
        MainScreen f(21);
        // Fewer taps than the first level-up takes, which would change the seeds by right.
        for (int i = 0; i < 120; ++i) {
            if (taps && i < 20) f.tapTree();
            f.frames(1, 0.5);
        }
        for (GameObject* s : f.engine().findAllWithTag("shoku")) dropped[taps].push_back(s->name());
        f.runner->quit();
    }
    EXPECT_FALSE(dropped[0].empty());
    EXPECT_EQ(dropped[0], dropped[1]);
}

TEST_F(Feedback, ALevelUpSaysSoAndTheTopLevelKeepsItsHitPointsAtItsValue) {
    ParameterContainer& object = container("Object");
    ASSERT_FALSE(toast().showing());
    object.setInt("woodHP", object.getInt("WoodNextValue") - 1);
    tapTree();
    EXPECT_EQ(object.getInt("WoodsLevel"), 2);
    EXPECT_TRUE(toast().showing());
    EXPECT_EQ(toastText(), ui(14));
    frames(200, 1.0 / 60);
    EXPECT_FALSE(toast().showing());
    EXPECT_FALSE(at("/UI/Toast/Box").activeSelf());

    // Up to the top, then tap on: the hit points stop at the top level's value.
    for (int level = 2; level < 10; ++level) {
        object.setInt("woodHP", object.getInt("WoodNextValue") - 1);
        tapTree();
    }
    ASSERT_EQ(object.getInt("WoodsLevel"), 10);
    const int top = object.getInt("WoodNextValue");
    ASSERT_GT(top, 0);
    object.setInt("woodHP", top - 2);
    for (int i = 0; i < 5; ++i) tapTree();
    EXPECT_EQ(object.getInt("WoodsLevel"), 10);
    EXPECT_EQ(object.getInt("woodHP"), top);
    EXPECT_EQ(at("/UI/Top/Hp").getComponent<RichText>()->text, std::to_string(top));
}

// The bottom strip's "grows in" and the time show only while a tapped seed shows its time: from the tap,
// counting down, for a few seconds; then, or once the seed grows up meanwhile, neither is left standing.
// A harvest elsewhere leaves a time that is showing alone.
TEST_F(Feedback, AGrowingSeedsTimeShowsForAFewSecondsAfterItsTapAndNothingStaysBehind) {
    GameObject& caption = at("/UI/Bottom/SeedTimeCaption");
    RichText& time = *at("/UI/SeedTime").getComponent<RichText>();
    auto shown = [&] { return caption.activeInHierarchy() ? time.text : std::string("(no caption) ") + time.text; };
    EXPECT_EQ(shown(), "(no caption) ");
    auto growing = [&]() -> GameObject* {
        for (int i = 0; i < 400; ++i) {
            for (GameObject* s : engine().findAllWithTag("shoku"))
                if (!s->getComponent<ParameterContainer>()->getBool("TimeUP")) {
                    // A seed starts its graphs on the frame after its drop.
                    frames(1, 1.0 / 60);
                    return s;
                }
            frames(1, 1);
        }
        return nullptr;
    };
    GameObject* seed = growing();
    ASSERT_NE(seed, nullptr);
    // Its own graph offers a seed never fed to the feeding screen; fed before, it only shows its time.
    seed->getComponent<ParameterContainer>()->setInt("goseiID", 99);
    engine().click(*seed);
    frames(2, 1.0 / 60);
    const std::string first = shown();
    EXPECT_TRUE(caption.activeInHierarchy());
    ASSERT_FALSE(time.text.empty());
    frames(2, 1);
    EXPECT_NE(shown(), first) << "the time counts down while it shows";
    frames(6, 1);
    EXPECT_EQ(shown(), "(no caption) ") << "the showing has ended";

    // Shown again, and grown up meanwhile.
    engine().click(*seed);
    frames(2, 1.0 / 60);
    ASSERT_TRUE(caption.activeInHierarchy());
    frames(1, 6 * 3600);
    frames(2, 1.0 / 60);
    ASSERT_TRUE(seed->getComponent<ParameterContainer>()->getBool("TimeUP"));
    EXPECT_EQ(shown(), "(no caption) ") << "grown up while its time showed";

    // Another seed's time showing, a grown one harvested: the time stays. (Two harvested first make
    // room on the full tree for two seeds that grow.)
    engine().click(*seed);
    frames(1, 1.0 / 60);
    GameObject* other = growing();
    ASSERT_NE(other, nullptr);
    other->getComponent<ParameterContainer>()->setInt("goseiID", 99);
    engine().click(*other);
    frames(2, 1.0 / 60);
    ASSERT_TRUE(caption.activeInHierarchy());
    GameObject* grown = grownSeed();
    ASSERT_NE(grown, nullptr);
    engine().click(*grown);
    frames(1, 1.0 / 60);
    EXPECT_TRUE(caption.activeInHierarchy());
    EXPECT_FALSE(time.text.empty());

    // A second seed tapped while the first shows its time: the strip shows the second's alone from then on,
    // and puts both away when the second's showing ends.
    GameObject* second = nullptr;
    for (int i = 0; i < 400 && !second; ++i) {
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (s != other && !s->getComponent<ParameterContainer>()->getBool("TimeUP")) second = s;
        frames(1, 1.0 / 60);
    }
    ASSERT_NE(second, nullptr);
    second->getComponent<ParameterContainer>()->setInt("goseiID", 99);
    frames(8, 1);
    ASSERT_FALSE(other->getComponent<ParameterContainer>()->getBool("TimeUP"));
    engine().click(*other);
    // Half a second off the first's ticks, as a finger is.
    frames(90, 1.0 / 60);
    engine().click(*second);
    frames(2, 1.0 / 60);
    const TimeCheck& secondsTime = *second->getComponent<TimeCheck>();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(caption.activeInHierarchy()) << i;
        ASSERT_EQ(time.text, secondsTime.shown()) << "frame " << i << " shows another seed's time";
        frames(1, 1.0 / 30);
    }
    frames(4, 1);
    EXPECT_EQ(shown(), "(no caption) ");
}

TEST_F(Feedback, AFirstFindSaysSoAndAHarvestLeavesItsGetStripPlayingWhereTheSeedLay) {
    GameObject* seed = grownSeed();
    ASSERT_NE(seed, nullptr);
    const int id = seed->getComponent<ParameterContainer>()->getInt("ItemID");
    engine().click(*seed);
    frames(1, 1.0 / 60);
    // Counted at the tap.
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(id)), 1);
    // The harvest card says so (its caption), with the creature's NEW mark.
    EXPECT_TRUE(harvestCard().showing());
    EXPECT_EQ(at("/UI/Harvest/Card/Caption").getComponent<RichText>()->text, ui(96));
    EXPECT_TRUE(at("/UI/Harvest/Card/New").activeSelf());
    GameObject* strip = nullptr;
    for (const auto& o : engine().activeScene().roots())
        if (o->name().ends_with("_get")) strip = o.get();
    ASSERT_NE(strip, nullptr);
    frames(200, 1.0 / 60);
    for (const auto& o : engine().activeScene().roots()) EXPECT_FALSE(o->name().ends_with("_get")) << o->name();
    EXPECT_FALSE(harvestCard().showing());

    // The same creature again is no news.
    for (int tries = 0; tries < 50; ++tries) {
        GameObject* next = grownSeed();
        ASSERT_NE(next, nullptr);
        if (next->getComponent<ParameterContainer>()->getInt("ItemID") != id) {
            // Another kind: its own first find; harvest it and look for one of the first kind again.
            engine().click(*next);
            frames(200, 1.0 / 60);
            continue;
        }
        engine().click(*next);
        frames(1, 1.0 / 60);
        EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(id)), 2);
        EXPECT_FALSE(at("/UI/Harvest/Card/New").activeSelf());
        EXPECT_EQ(at("/UI/Harvest/Card/Caption").getComponent<RichText>()->text, ui(5));
        return;
    }
    ADD_FAILURE() << "no second seed of creature " << id;
}

}  // namespace
}  // namespace hm

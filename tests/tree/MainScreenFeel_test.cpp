// How the main screen feels, on the shipped scenes and tables: seeds that grew while the app was hidden,
// the grown seeds' glow, the short effects of a level-up, a rare find and a synthesis, the buttons that
// rest while they would make no sense, and the game's time held while a question or the tutorial waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "glue/BackTarget.h"
#include "platform/input/Button.h"
#include "platform/services/LocalCameraEffects.h"
#include "data/MasterDataImporter.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/SpriteStripAnimation.h"
#include "tree/WoodEventImage.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct FeelRun : ::testing::Test, test::ShippedGame {
    static DateTime nine() { return DateTime::fromCivil(2026, 1, 1, 9, 0, 0); }
    FeelRun() {
        launch(nine(), 5);
        frames(3, 1.0 / 60);
    }
    // The app quit and started again on the same save, `seconds` later.
    void restart(double seconds = 0) {
        launch(runner->clock().utcNow() + TimeSpan::fromSeconds(seconds), 5);
        frames(2, 1.0 / 60);
    }
    // The tree at `level`, as a save made there finds it.
    void atLevel(int level) {
        container("Object").setInt("WoodsLevel", level);
        restart();
    }
    std::vector<GameObject*> seeds(bool grownOnly = false) {
        std::vector<GameObject*> out;
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (!grownOnly || s->getComponent<ParameterContainer>()->getBool("TimeUP")) out.push_back(s);
        return out;
    }
    // A root object of that name in any loaded scene (what outlives a screen sits in a scene of its own).
    GameObject* root(const std::string& name) {
        for (Scene* scene : engine().scenes())
            for (auto& o : scene->roots())
                if (o->name() == name && !o->pendingDestroy()) return o.get();
        return nullptr;
    }
    float effect(CameraEffect e) {
        auto* fx = dynamic_cast<LocalCameraEffects*>(engine().service<CameraEffects>());
        return fx ? fx->level(e, engine().unscaledTime()) : -1;
    }
    bool resting(const char* path) { return !find("main", path)->getComponent<Button>()->interactable; }
    void hidden(double seconds) {
        engine().sendPause(true);
        runner->clock().advanceSeconds(seconds);
        engine().sendPause(false);
    }
};

TEST_F(FeelRun, SeedsThatGrewWhileTheAppWasHiddenAreGrownAtOnceAsARestartFindsThem) {
    atLevel(3);
    const woodsData* row = find("system", "/Importer")->getComponent<MasterDataImporter>()->Getwoods(3);
    ASSERT_TRUE(row);
    const int most = row->Shokusyu(), drop = row->Respawntime(), longest = row->Timeupper();
    // Hidden past one drop by less than a grow time and less than a second drop, and longer than the
    // seeds out before need to grow.
    const double once = drop + std::min(longest, drop) / 2.0;
    ASSERT_GT(once, longest);
    const std::vector<GameObject*> out = seeds();
    ASSERT_LT(int(out.size()), most);
    // One drop, still growing; the seeds out before have grown meanwhile.
    hidden(once);
    frames(1, 1.0 / 60);
    std::vector<GameObject*> now = seeds();
    ASSERT_EQ(now.size(), out.size() + 1);
    for (GameObject* s : now) {
        const bool old = std::find(out.begin(), out.end(), s) != out.end();
        EXPECT_EQ(s->getComponent<ParameterContainer>()->getBool("TimeUP"), old) << s->name();
    }
    // Long enough for the tree to fill, every seed missed older than the longest grow time.
    const double fill = double(most) * drop + longest + 60;
    hidden(fill);
    frames(1, 1.0 / 60);
    EXPECT_EQ(int(seeds().size()), most);
    EXPECT_EQ(int(seeds(true).size()), most);
    // A restart as long after the same moment finds the same.
    atLevel(3);
    restart(fill);
    EXPECT_EQ(int(seeds().size()), most);
    EXPECT_EQ(int(seeds(true).size()), most);
}

TEST_F(FeelRun, TheGamesTimeStandsStillWhileATutorialPageOrAQuestionWaitsAndNoGrowthIsLost) {
    // The greeting is up at a first start.
    ASSERT_TRUE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 0);
    // Seeds drop and grow on the real clock meanwhile, and a save and a restart keep them as they are.
    frames(200, 1);
    ASSERT_FALSE(seeds().empty());
    EXPECT_EQ(seeds(true).size(), seeds().size());
    const size_t out = seeds().size();
    restart();
    EXPECT_EQ(seeds(true).size(), out);
    ASSERT_TRUE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 0);
    for (int i = 0; i < 10 && find("tutorial", "/UI/Panel")->activeSelf(); ++i) tap("tutorial", "/UI/Panel/Box");
    ASSERT_FALSE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 1);
    // The other pages read too: a page covers the screen, so no question is reached under one.
    container("Scene").setInt("TutorialStep", 31);

    // The question before quitting, answered or put away with Back.
    for (const char* answer : {"/UI/Quit/Box/No", "back"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(pressBack(engine()));
        frames(1, 1.0 / 60);
        ASSERT_TRUE(find("main", "/UI/Quit")->activeSelf());
        EXPECT_EQ(engine().timeScale(), 0);
        if (std::string(answer) == "back") EXPECT_TRUE(pressBack(engine()));
        else engine().click(*find("main", answer));
        frames(1, 1.0 / 60);
        EXPECT_FALSE(find("main", "/UI/Quit")->activeSelf());
        EXPECT_EQ(engine().timeScale(), 1);
    }

    // The shop's question before the last of a kind goes; the shop closed under it lets time go on.
    container("Tentacle").setInt("Item1", 1);
    tap("main", "/UI/Bottom/ShopButton");
    tap("shop", "/UI/Panel/List/1");
    tap("shop", "/UI/Panel/Trade");
    ASSERT_TRUE(find("shop", "/UI/Confirm")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 0);
    engine().unloadScene("shop");
    frames(2, 1.0 / 60);
    ASSERT_EQ(engine().findScene("shop"), nullptr);
    EXPECT_EQ(engine().timeScale(), 1);
    EXPECT_EQ(container("Tentacle").getInt("Item1"), 1);
}

// The settings' question before all progress goes holds the game's time however it ends: no, the
// backdrop, Back, its screen unloaded, or yes (after which the game starts afresh with its greeting).
TEST_F(FeelRun, TheResetQuestionHoldsTheGamesTimeUntilItIsAnsweredOrGone) {
    // A game whose tutorial was read.
    container("Scene").setInt("TutorialStep", 31);
    container("Object").setInt("Reisyu", 40);
    restart();
    ASSERT_EQ(engine().timeScale(), 1);
    for (const char* answer : {"/UI/Confirm/Box/No", "/UI/Confirm", "back", "unload", "/UI/Confirm/Box/Yes"}) {
        SCOPED_TRACE(answer);
        const std::string how = answer;
        if (!engine().findScene("settings")) tap("main", "/UI/SettingsButton");
        tap("settings", "/UI/Panel/Reset");
        ASSERT_TRUE(find("settings", "/UI/Confirm")->activeSelf());
        EXPECT_EQ(engine().timeScale(), 0);
        // Stopped for the game's pictures too: scaled time does not move while it waits.
        const double before = engine().time();
        frames(30, 1.0 / 60);
        EXPECT_EQ(engine().time(), before);
        if (how == "back") EXPECT_TRUE(pressBack(engine()));
        else if (how == "unload") engine().unloadScene("settings");
        else engine().click(*find("settings", answer));
        frames(2, 1.0 / 60);
        if (how == "unload") ASSERT_EQ(engine().findScene("settings"), nullptr);
        else if (how != "/UI/Confirm/Box/Yes") EXPECT_FALSE(find("settings", "/UI/Confirm")->activeSelf());
        if (how != "/UI/Confirm/Box/Yes") {
            EXPECT_EQ(engine().timeScale(), 1);
            EXPECT_EQ(container("Object").getInt("Reisyu"), 40);
        }
    }
    // Yes deleted the progress; the greeting of a first start holds time until it is read, and then
    // nothing holds it any more.
    EXPECT_EQ(container("Object").getInt("Reisyu"), 0);
    ASSERT_TRUE(find("tutorial", "/UI/Panel")->activeSelf());
    for (int i = 0; i < 10 && find("tutorial", "/UI/Panel")->activeSelf(); ++i) tap("tutorial", "/UI/Panel/Box");
    ASSERT_FALSE(find("tutorial", "/UI/Panel")->activeSelf());
    EXPECT_EQ(engine().timeScale(), 1);
}

TEST_F(FeelRun, ALevelUpShuddersBurstsWithTheNewTreeOverTheTreeAndRestsTheButtonsAMoment) {
    container("Scene").setInt("TutorialStep", 31);
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        atLevel(level);
        ParameterContainer& object = container("Object");
        object.setInt("woodHP", object.getInt("WoodNextValue") - 1);
        tap("main", "/UI/TreeTap");
        ASSERT_EQ(object.getInt("WoodsLevel"), level + 1);
        EXPECT_GT(effect(CameraEffect::Glitch3), 0);
        ASSERT_NE(root("LevelUpBurst"), nullptr);
        frames(2, 1.0 / 60);
        // It shows one frame of its strip at a time.
        EXPECT_EQ(root("LevelUpBurst")->getComponent<SpriteRenderer>()->sprite.source.width, 256);
        // The new tree, and its image in gold right over it, as large: wherever the level puts the tree.
        GameObject* tree = find("main", "/Tree");
        ASSERT_EQ(tree->children().size(), 2u);
        GameObject& picture = *tree->children()[0];
        GameObject& image = *tree->children()[1];
        EXPECT_EQ(image.name(), picture.name());
        EXPECT_NEAR(image.worldPosition().x, picture.worldPosition().x, 0.02);
        EXPECT_NEAR(image.worldPosition().y, picture.worldPosition().y, 0.1);
        EXPECT_NEAR(image.transform().localScale.x, picture.transform().localScale.x, 0.15 * picture.transform().localScale.x);
        EXPECT_LT(image.getComponent<SpriteRenderer>()->color.a, 0.7);
        EXPECT_LT(image.getComponent<SpriteRenderer>()->color.b, 0.7);
        // The screen buttons rest: a tap on the shop opens nothing yet; the settings stay in reach.
        for (const char* button : {"/UI/Bottom/ZukanButton", "/UI/Bottom/ShopButton", "/UI/StoryButton"}) EXPECT_TRUE(resting(button)) << button;
        EXPECT_FALSE(resting("/UI/SettingsButton"));
        tap("main", "/UI/Bottom/ShopButton");
        EXPECT_EQ(engine().findScene("shop"), nullptr);

        // A moment later all of it has passed.
        frames(60, 1.0 / 60);
        EXPECT_EQ(effect(CameraEffect::Glitch3), 0);
        EXPECT_EQ(root("LevelUpBurst"), nullptr);
        EXPECT_EQ(tree->children().size(), 1u);
        for (const char* button : {"/UI/Bottom/ZukanButton", "/UI/Bottom/ShopButton", "/UI/StoryButton"}) EXPECT_FALSE(resting(button)) << button;
        tap("main", "/UI/Bottom/ShopButton");
        EXPECT_NE(engine().findScene("shop"), nullptr);
        tap("shop", "/UI/Panel/Close");
    }
}

TEST_F(FeelRun, EveryFewSecondsTheGrownSeedsGlowTogetherAndTheGrowingOnesStayDark) {
    container("Scene").setInt("TutorialStep", 31);
    atLevel(3);
    // Some seeds grown, one just dropped and growing.
    hidden(3 * 3600);
    frames(1, 1.0 / 60);
    container("Object").setInt("current", 4);
    GameObject* young = nullptr;
    for (GameObject* s : seeds()) young = s;
    ASSERT_NE(young, nullptr);
    young->getComponent<ParameterContainer>()->setBool("TimeUP", false);
    auto halo = [](GameObject* seed) { return seed->findChild("Halo")->activeSelf(); };
    auto lit = [&] {
        int n = 0;
        for (GameObject* s : seeds()) n += halo(s);
        return n;
    };
    // The room made drops a seed at once (the interval waited on while the tree was full): it grows too.
    auto grown = [&] {
        int n = 0;
        for (GameObject* s : seeds()) n += s->getComponent<ParameterContainer>()->getBool("TimeUP");
        return n;
    };
    // Dark between the glows; then every grown seed lights in the same frame.
    int frame = 0;
    while (lit() == 0 && frame < 8 * 60) frames(1, 1.0 / 60), ++frame;
    ASSERT_LT(frame, 8 * 60);
    EXPECT_GT(frame, 60);
    EXPECT_EQ(lit(), grown());
    EXPECT_GE(lit(), 3);
    EXPECT_FALSE(halo(young));
    // A little over a second later all are dark again, until the next glow.
    frames(80, 1.0 / 60);
    EXPECT_EQ(lit(), 0);
    while (lit() == 0 && frame < 16 * 60) frames(1, 1.0 / 60), ++frame;
    EXPECT_EQ(lit(), grown());
}

TEST_F(FeelRun, ARareFindFlickersAndASynthesisSwaysThePictureForAMoment) {
    container("Scene").setInt("TutorialStep", 31);
    auto* registry = MasterDataImporter::From(find("system", "/Importer"));
    // The tree's own creatures have at most three stars; the rarer ones come of syntheses.
    auto firstOf = [&](int rarity) {
        for (auto& row : registry->tentaclesLists)
            if (row.Rare() == rarity) return row.Id();
        return 0;
    };
    // A harvest of each rarity: only four stars and more flicker.
    for (int rarity = 1; rarity <= 5; ++rarity) {
        SCOPED_TRACE(rarity);
        const int id = firstOf(rarity);
        ASSERT_GT(id, 0);
        frames(120, 1);
        std::vector<GameObject*> ripe = seeds(true);
        ASSERT_FALSE(ripe.empty());
        ripe.front()->getComponent<ParameterContainer>()->setInt("ItemID", id);
        engine().click(*ripe.front());
        frames(2, 1.0 / 60);
        EXPECT_EQ(container("Zukan").getBool("Item" + std::to_string(id)), true);
        EXPECT_EQ(effect(CameraEffect::ChromaticAberration) > 0, rarity >= 4);
        frames(40, 1.0 / 60);
        EXPECT_EQ(effect(CameraEffect::ChromaticAberration), 0);
    }

    // A growing seed fed a creature of the next family: as it changes, the picture sways and settles.
    frames(2, 1);
    GameObject* seed = nullptr;
    for (int i = 0; i < 400 && !seed; ++i) {
        for (GameObject* s : seeds())
            if (!s->getComponent<ParameterContainer>()->getBool("TimeUP") && s->getComponent<ParameterContainer>()->getInt("ItemID") <= 24) seed = s;
        if (!seed) frames(1, 1);
    }
    ASSERT_NE(seed, nullptr);
    ParameterContainer& p = *seed->getComponent<ParameterContainer>();
    const int fed = (((p.getInt("ItemID") - 1) / 8 + 1) % 3) * 8 + 1;
    container("Tentacle").setInt("Item" + std::to_string(fed), 1);
    EXPECT_EQ(effect(CameraEffect::Drunk), 0);
    p.setInt("FeedID", fed);
    frames(3, 1.0 / 60);
    ASSERT_EQ(p.getInt("goseiID"), fed);
    EXPECT_GT(effect(CameraEffect::Drunk), 0);
    EXPECT_GT(effect(CameraEffect::Glitch2), 0);
    frames(60, 1.0 / 60);
    EXPECT_EQ(effect(CameraEffect::Drunk), 0);
    EXPECT_EQ(effect(CameraEffect::Glitch2), 0);
}

TEST_F(FeelRun, TheVideoButtonRestsWhileItsAdvertPlaysAndWhileItSaysNoBonusCame) {
    container("Scene").setInt("TutorialStep", 31);
    restart();
    ASSERT_FALSE(resting("/UI/Video"));
    tap("main", "/UI/Video");
    ASSERT_NE(find("advert", "/Advert"), nullptr);
    EXPECT_TRUE(resting("/UI/Video"));
    frames(1, 1);
    tap("advert", "/Advert/Panel/Skip");
    ASSERT_TRUE(find("main", "/UI/VideoMissed")->activeInHierarchy());
    EXPECT_TRUE(resting("/UI/Video"));
    tap("main", "/UI/Video");
    EXPECT_EQ(find("advert", "/Advert"), nullptr);
    // The line goes and the button offers another video.
    frames(6, 1);
    EXPECT_FALSE(find("main", "/UI/VideoMissed")->activeInHierarchy());
    EXPECT_FALSE(resting("/UI/Video"));
    tap("main", "/UI/Video");
    EXPECT_NE(find("advert", "/Advert"), nullptr);
}

}  // namespace
}  // namespace hm

// The main screen's buttons, pressed as a player would, over the real scenes and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "data/MasterDataImporter.h"
#include "platform/draw/Image.h"
#include "platform/draw/RichText.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteHologram.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct MainScreenButtons : ::testing::Test, test::ShippedGame {
    MainScreenButtons() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 11);
        runner->frame(1);
    }
    std::vector<std::string> seedNames() {
        std::vector<std::string> names;
        for (GameObject* s : engine().findAllWithTag("shoku")) names.push_back(s->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Plays until the tree has dropped `n` seeds.
    void dropSeeds(size_t n) {
        for (int i = 0; i < 2000 && engine().findAllWithTag("shoku").size() < n; ++i) runner->frame(1);
        ASSERT_GE(engine().findAllWithTag("shoku").size(), n);
        // The newest seed starts its graphs on the frame after its drop.
        runner->frame(1.0 / 60);
    }
};

TEST_F(MainScreenButtons, TheEncyclopediaOpensOverTheMainScreenAndClosesWithoutTouchingIt) {
    dropSeeds(2);
    const std::vector<std::string> seeds = seedNames();
    const int current = container("Object").getInt("current");
    ASSERT_EQ(current, int(seeds.size()));

    ASSERT_EQ(engine().findScene("zukan"), nullptr);
    tap("main", "/UI/Bottom/ZukanButton");
    ASSERT_NE(engine().findScene("zukan"), nullptr);
    GameObject* list = find("zukan", "/UI/List/Content");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->children().size(), 48u);
    // Nothing is registered yet: every entry shows the question mark, a picture the art folder has.
    for (const auto& entry : list->children()) {
        GameObject* picture = entry->findChild("Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getComponent<Image>()->sprite.address, "ui/hatena.png") << entry->name();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(defaultArtFolder() / "ui/hatena.png"));
    // The main screen stays loaded underneath.
    EXPECT_NE(find("main", "/Spawner"), nullptr);

    tap("zukan", "/UI/Close");
    EXPECT_EQ(engine().findScene("zukan"), nullptr);
    ASSERT_NE(engine().findScene("main"), nullptr);
    EXPECT_EQ(seedNames(), seeds);
    EXPECT_EQ(container("Object").getInt("current"), current);

    // The button works again after a close: one encyclopedia, built once more.
    tap("main", "/UI/Bottom/ZukanButton");
    ASSERT_NE(engine().findScene("zukan"), nullptr);
    EXPECT_EQ(find("zukan", "/UI/List/Content")->children().size(), 48u);
}

// The encyclopedia marks "NEW" on what was registered since it was last looked at in this run: a
// creature of an earlier run is not new; one harvested now is, until the encyclopedia has shown it once;
// a spirit welcomed now is, on its own tab; after a reset what is found afresh is new again.
TEST_F(MainScreenButtons, TheEncyclopediaMarksWhatWasFoundSinceItWasLastLookedAt) {
    container("Zukan").setBool("Item5", true);
    container("Tentacle").setInt("Item5", 1);
    engine().sendPause(true);
    launch(DateTime::fromCivil(2026, 1, 1, 12, 0, 0), 11);
    runner->frame(1);
    // Three hours on the seeds have grown: one not of creature 5 is harvested.
    GameObject* grown = nullptr;
    for (GameObject* seed : engine().findAllWithTag("shoku"))
        if (seed->name() != "5" && seed->getComponent<ParameterContainer>()->getBool("TimeUP")) grown = seed;
    ASSERT_NE(grown, nullptr);
    const std::string found = grown->name();
    engine().click(*grown);
    frames(3, 1.0 / 60);
    ASSERT_TRUE(container("Zukan").getBool("Item" + found));

    // The entries whose mark is up, on the creature or spirit list.
    auto marked = [&](const char* list) {
        frames(2, 1.0 / 60);
        std::vector<std::string> names;
        for (const auto& entry : find("zukan", list)->children())
            if (GameObject* mark = entry->findChild("Open/New/Mark"); mark && mark->activeInHierarchy())
                names.push_back(entry->name());
        return names;
    };
    tap("main", "/UI/Bottom/ZukanButton");
    EXPECT_EQ(marked("/UI/List/Content"), std::vector<std::string>{found});
    tap("zukan", "/UI/Tabs/SpiritsTab");
    EXPECT_TRUE(marked("/UI/SpiritList").empty());
    tap("zukan", "/UI/Close");
    // Shown once, it is no longer new; a spirit welcomed meanwhile is.
    container("Zukan").setBool("Sprit2", true);
    tap("main", "/UI/Bottom/ZukanButton");
    EXPECT_TRUE(marked("/UI/List/Content").empty());
    tap("zukan", "/UI/Tabs/SpiritsTab");
    EXPECT_EQ(marked("/UI/SpiritList"), std::vector<std::string>{"2"});
    tap("zukan", "/UI/Close");

    tap("main", "/UI/SettingsButton");
    tap("settings", "/UI/Panel/Reset");
    tap("settings", "/UI/Confirm/Box/Yes");
    frames(5, 1.0 / 60);
    ASSERT_FALSE(container("Zukan").getBool("Item" + found));
    container("Zukan").setBool("Item" + found, true);
    tap("main", "/UI/Bottom/ZukanButton");
    EXPECT_EQ(marked("/UI/List/Content"), std::vector<std::string>{found}) << "found again after the reset";
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

TEST_F(MainScreenButtons, FeedingACreatureToAGrowingSeedTurnsItAndTakesOneFromTheStock) {
    dropSeeds(1);
    GameObject* seed = engine().findAllWithTag("shoku").front();
    ParameterContainer& p = *seed->getComponent<ParameterContainer>();
    ASSERT_FALSE(p.getBool("TimeUP"));
    const int dropped = p.getInt("ItemID");
    const int family = (dropped - 1) / 8;
    ASSERT_LT(family, 3);
    // One creature of each of the two other first families; the list shows them in id order.
    const int first = ((family + 1) % 3) * 8 + 1;
    const int second = ((family + 2) % 3) * 8 + 1;
    const int listedFirst = std::min(first, second), chosen = std::max(first, second);
    ParameterContainer& stock = container("Tentacle");
    stock.setInt("Item" + std::to_string(first), 1);
    stock.setInt("Item" + std::to_string(second), 1);

    engine().click(*seed);
    frames(3, 1.0 / 60);
    ASSERT_NE(engine().findScene("feed"), nullptr);
    GameObject* controller = find("feed", "/Controller");
    ASSERT_NE(controller, nullptr);
    ParameterContainer& feed = *controller->getComponent<ParameterContainer>();
    EXPECT_EQ(feed.getInt("SeedItemID"), dropped);
    ASSERT_EQ(find("feed", "/UI/Panel/List")->children().size(), 2u);
    EXPECT_EQ(feed.getInt("Selected"), listedFirst);
    // Nothing is fed by opening the screen alone.
    EXPECT_EQ(p.getInt("FeedID"), 0);
    EXPECT_EQ(p.getInt("ItemID"), dropped);

    tap("feed", "/UI/Panel/List/" + std::to_string(chosen));
    EXPECT_EQ(feed.getInt("Selected"), chosen);
    tap("feed", "/UI/Panel/Feed");
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("feed"), nullptr);

    // The two first families fed one to the other give the third of the later ones:
    // mushi and kusa niku, mushi and uroko umi, kusa and uroko aku.
    const int turned = p.getInt("ItemID");
    EXPECT_NE(turned, dropped);
    EXPECT_EQ((turned - 1) / 8, 2 + family + (chosen - 1) / 8);
    EXPECT_EQ(p.getInt("goseiID"), chosen);
    EXPECT_EQ(p.getInt("FeedID"), 0);
    EXPECT_EQ(stock.getInt("Item" + std::to_string(chosen)), 0);
    EXPECT_EQ(stock.getInt("Item" + std::to_string(listedFirst)), 1);

    // A seed is fed once: another tap shows its time but offers no feeding.
    engine().click(*seed);
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("feed"), nullptr);
}

TEST_F(MainScreenButtons, WithNothingToFeedTheScreenSaysSoAndFeedsNothing) {
    dropSeeds(1);
    GameObject* seed = engine().findAllWithTag("shoku").front();
    ParameterContainer& p = *seed->getComponent<ParameterContainer>();
    const int dropped = p.getInt("ItemID");
    // Only creatures of the seed's own family are held.
    container("Tentacle").setInt("Item" + std::to_string(dropped), 3);

    engine().click(*seed);
    frames(3, 1.0 / 60);
    ASSERT_NE(engine().findScene("feed"), nullptr);
    GameObject* list = find("feed", "/UI/Panel/List");
    ASSERT_EQ(list->children().size(), 1u);
    EXPECT_EQ(list->children().front()->name(), "NoItem");
    tap("feed", "/UI/Panel/Feed");
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("feed"), nullptr);
    EXPECT_EQ(p.getInt("ItemID"), dropped);
    EXPECT_EQ(p.getInt("goseiID"), 0);
    EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(dropped)), 3);
}

TEST_F(MainScreenButtons, TheTreePictureShimmersFaintlyAndItsEffectReachesTheGraphs) {
    GameObject* values = find("main", "/MainValues");
    ASSERT_NE(values, nullptr);
    Component* effect = values->getComponent<ParameterContainer>()->getComponentValue("Hologram");
    ASSERT_NE(effect, nullptr);
    auto* hologram = dynamic_cast<SpriteHologram*>(effect);
    ASSERT_NE(hologram, nullptr);
    // The effect is the one on the picture the tree shows now, not on a template.
    GameObject* tree = find("main", "/Tree");
    ASSERT_NE(tree, nullptr);
    ASSERT_FALSE(tree->children().empty());
    EXPECT_EQ(tree->children().front()->getComponent<SpriteHologram>(), hologram);
    // Faint: over a few seconds the picture never loses more than a tenth of its light.
    for (int i = 0; i <= 100; ++i) {
        const Color c = hologram->colorAt(i * 0.05);
        EXPECT_GE(c.a, 0.9f) << i;
        EXPECT_GE(std::min({c.r, c.g, c.b}), 0.9f) << i;
    }
}

TEST_F(MainScreenButtons, TheShopTradesTheChosenCreatureForOrbsAndWelcomesASpiritWhenTheyReach) {
    auto* registry = find("system", "/Importer")->getComponent<MasterDataImporter>();
    ASSERT_NE(registry, nullptr);
    auto said = [&](int id) { return registry->GetUI(id)->Ja(); };
    // The line of the last outcome, the only one shown.
    auto message = [&] {
        std::string shown;
        for (auto& line : find("shop", "/UI/Panel/Message")->children())
            if (line->activeSelf()) shown += line->getComponent<RichText>()->text;
        return shown;
    };
    auto chosenShown = [&] { return find("shop", "/UI/Panel/Choice/Picture")->activeInHierarchy(); };
    // A creature of rarity 3 and one of rarity 1 held; trading gives 16 and 8 orbs without the bonus.
    int rare3 = 0, rare1 = 0;
    for (auto& row : registry->tentaclesLists) {
        if (!rare3 && row.Rare() == 3) rare3 = row.Id();
        if (!rare1 && row.Rare() == 1) rare1 = row.Id();
    }
    ASSERT_TRUE(rare3 && rare1);
    ParameterContainer& stock = container("Tentacle");
    ParameterContainer& object = container("Object");
    stock.setInt("Item" + std::to_string(rare3), 2);
    stock.setInt("Item" + std::to_string(rare1), 1);
    object.setInt("Reisyu", 100);

    tap("main", "/UI/Bottom/ShopButton");
    ASSERT_NE(engine().findScene("shop"), nullptr);
    EXPECT_EQ(find("shop", "/UI/Panel/List")->children().size(), 2u);
    // Nothing chosen yet: no picture slot stands empty, and the trade button trades nothing.
    EXPECT_FALSE(chosenShown());
    tap("shop", "/UI/Panel/Trade");
    EXPECT_EQ(object.getInt("Reisyu"), 100);

    tap("shop", "/UI/Panel/List/" + std::to_string(rare3));
    tap("shop", "/UI/Panel/Trade");
    frames(2, 1.0 / 60);
    EXPECT_EQ(object.getInt("Reisyu"), 116);
    EXPECT_EQ(stock.getInt("Item" + std::to_string(rare3)), 1);
    EXPECT_EQ(message(), said(53));
    // Once, not at every frame the trade's state ran.
    frames(10, 1.0 / 60);
    EXPECT_EQ(object.getInt("Reisyu"), 116);
    // One is left: it stays chosen, with its picture.
    EXPECT_TRUE(chosenShown());
    EXPECT_EQ(find("shop", "/UI/Panel/Choice/Picture")->getComponent<Image>()->sprite.address,
              find("shop", "/UI/Panel/List/" + std::to_string(rare3) + "/Image")->getComponent<Image>()->sprite.address);

    // The last one of a kind goes only once the player says yes.
    tap("shop", "/UI/Panel/List/" + std::to_string(rare1));
    tap("shop", "/UI/Panel/Trade");
    EXPECT_TRUE(find("shop", "/UI/Confirm")->activeSelf());
    EXPECT_EQ(object.getInt("Reisyu"), 116);
    tap("shop", "/UI/Confirm/Box/Yes");
    frames(2, 1.0 / 60);
    EXPECT_FALSE(find("shop", "/UI/Confirm")->activeSelf());
    EXPECT_EQ(object.getInt("Reisyu"), 124);
    EXPECT_EQ(stock.getInt("Item" + std::to_string(rare1)), 0);
    // The list follows the stock: the last of that creature is gone from it, and cannot be traded again;
    // nor does the shop show it as chosen any more.
    EXPECT_EQ(find("shop", "/UI/Panel/List")->children().size(), 1u);
    EXPECT_FALSE(chosenShown());
    EXPECT_EQ(find("shop", "/Controller")->getComponent<ParameterContainer>()->getInt("Selected"), 0);
    tap("shop", "/UI/Panel/Trade");
    frames(2, 1.0 / 60);
    EXPECT_EQ(object.getInt("Reisyu"), 124);
    EXPECT_EQ(stock.getInt("Item" + std::to_string(rare1)), 0);

    // The first spirit: refused below its price, welcomed at it, and the price moves on.
    const int price = object.getInt("SpritPrice");
    ASSERT_GT(price, 0);
    object.setInt("Reisyu", price - 1);
    tap("shop", "/UI/Panel/Buy");
    frames(2, 1.0 / 60);
    EXPECT_EQ(message(), said(55));
    EXPECT_EQ(stock.getInt("Sprit0"), 0);
    EXPECT_EQ(object.getInt("Reisyu"), price - 1);

    // Welcomed: the shop gives way to the welcome of the spirit, whose chapter is open.
    object.setInt("Reisyu", price);
    tap("shop", "/UI/Panel/Buy");
    frames(3, 1.0 / 60);
    EXPECT_EQ(engine().findScene("shop"), nullptr);
    ASSERT_NE(engine().findScene("welcome"), nullptr);
    EXPECT_EQ(stock.getInt("Sprit0"), 1);
    EXPECT_EQ(container("Story").getInt("Shikigami"), 1);
    EXPECT_TRUE(container("Story").getBool("Story1"));
    EXPECT_FALSE(container("Story").getBool("Story2"));
    const int spirit = registry->GetStorys(1)->Icon();
    EXPECT_TRUE(container("Zukan").getBool("Sprit" + std::to_string(spirit)));
    EXPECT_EQ(object.getInt("Reisyu"), 0);
    EXPECT_EQ(object.getInt("SpritPrice"), registry->GetStorys(2)->Spritprice());
    frames(10, 1.0 / 60);
    EXPECT_EQ(stock.getInt("Sprit0"), 1);

    tap("welcome", "/UI/Panel/Close");
    frames(2, 1.0 / 60);
    EXPECT_EQ(engine().findScene("welcome"), nullptr);
    EXPECT_NE(engine().findScene("main"), nullptr);
}

TEST_F(MainScreenButtons, TheShopAsksBeforeARareCreatureOrTheLastOfAKindGoes) {
    auto* registry = find("system", "/Importer")->getComponent<MasterDataImporter>();
    auto firstOf = [&](int rarity) {
        for (auto& row : registry->tentaclesLists)
            if (row.Rare() == rarity) return row.Id();
        return 0;
    };
    struct Case {
        int rarity, held;
        bool asks;
    };
    const Case cases[] = {{4, 3, true}, {5, 2, true}, {2, 1, true}, {3, 2, false}, {1, 5, false}};
    ParameterContainer& stock = container("Tentacle");
    ParameterContainer& object = container("Object");
    tap("main", "/UI/Bottom/ShopButton");
    ASSERT_NE(engine().findScene("shop"), nullptr);
    for (const Case& c : cases) {
        const int id = firstOf(c.rarity);
        ASSERT_GT(id, 0) << c.rarity;
        const std::string item = "Item" + std::to_string(id);
        stock.setInt(item, c.held);
        object.setInt("Reisyu", 0);
        // The list is built when the shop opens: open it again for the new stock.
        tap("shop", "/UI/Panel/Close");
        tap("main", "/UI/Bottom/ShopButton");
        tap("shop", "/UI/Panel/List/" + std::to_string(id));
        tap("shop", "/UI/Panel/Trade");
        GameObject* confirm = find("shop", "/UI/Confirm");
        EXPECT_EQ(confirm->activeSelf(), c.asks) << c.rarity << " x" << c.held;
        if (c.asks) {
            // No, or a tap beside the question: nothing is traded, and the next trade asks again.
            tap("shop", "/UI/Confirm/Box/No");
            EXPECT_FALSE(confirm->activeSelf());
            EXPECT_EQ(stock.getInt(item), c.held);
            EXPECT_EQ(object.getInt("Reisyu"), 0);
            tap("shop", "/UI/Panel/Trade");
            EXPECT_TRUE(confirm->activeSelf());
            tap("shop", "/UI/Confirm");
            EXPECT_FALSE(confirm->activeSelf());
            EXPECT_EQ(stock.getInt(item), c.held);
            tap("shop", "/UI/Panel/Trade");
            tap("shop", "/UI/Confirm/Box/Yes");
        }
        frames(2, 1.0 / 60);
        EXPECT_EQ(stock.getInt(item), c.held - 1) << c.rarity << " x" << c.held;
        EXPECT_GT(object.getInt("Reisyu"), 0);
        stock.setInt(item, 0);
    }
}

}  // namespace
}  // namespace hm

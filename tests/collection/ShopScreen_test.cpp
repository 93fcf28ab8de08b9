// The shop's result line on the shipped scenes and tables, in each language: every trade and every
// purchase refused shows its own outcome, whatever came before it.
#include <gtest/gtest.h>

#include <string>

#include "data/InfoOfItem.h"
#include "data/MasterDataImporter.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct ShopScreen : ::testing::TestWithParam<const char*>, test::ShippedGame {
    ShopScreen() { launchIn(GetParam()); }
    // The texts on screen in /UI/Panel/Message now, one after the other.
    std::string shown() {
        std::string out;
        find("shop", "/UI/Panel/Message")->forEachInTree([&](GameObject& o) {
            auto* text = o.getComponent<RichText>();
            if (o.activeInHierarchy() && text && !text->text.empty()) out += (out.empty() ? "" : " + ") + text->text;
        });
        return out;
    }
};

TEST_P(ShopScreen, EachTradeAndEachRefusedPurchaseShowsItsOwnLine) {
    // Plenty of a one-star creature (no question before its trade), and orbs far below the price.
    container("Tentacle").setInt("Item1", 10);
    container("Object").setInt("Reisyu", 0);
    container("Object").setInt("SpritPrice", 100000);
    tap("main", "/UI/Bottom/ShopButton");
    ASSERT_NE(engine().findScene("shop"), nullptr);
    EXPECT_EQ(shown(), "") << "a line before anything happened";
    tap("shop", "/UI/Panel/List/1");
    const char* const steps[] = {"Trade", "Buy", "Trade", "Trade", "Buy", "Buy", "Trade"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        tap("shop", std::string("/UI/Panel/") + step);
        frames(2, 1.0 / 60);
        ASSERT_NE(engine().findScene("shop"), nullptr);
        EXPECT_EQ(shown(), ui(std::string(step) == "Trade" ? 53 : 55));
    }
    EXPECT_EQ(container("Tentacle").getInt("Item1"), 6);
    EXPECT_EQ(container("Object").getInt("Reisyu"), 4 * 8);
    EXPECT_EQ(container("Story").getInt("Shikigami"), 0);
}

// The text of a label of the shop scene.
std::string textAt(test::ShippedGame& game, const std::string& path) {
    GameObject* o = game.find("shop", path);
    auto* t = o ? o->getComponent<RichText>() : nullptr;
    return t && o->activeInHierarchy() ? t->text : "<hidden>";
}

TEST_P(ShopScreen, TheOrbsShownBeforeATradeAreWhatItPaysAndTheChoiceIsMarked) {
    // One creature of each rarity, several held (no question for being the last), with and without the bonus.
    int ofRarity[6] = {};
    for (int id = 1; id <= 48; ++id) {
        InfoOfItem item;
        item.ItemID = id;
        item.impoter = find("system", "/Importer");
        if (!ofRarity[item.ItemRare()]) ofRarity[item.ItemRare()] = id;
        container("Tentacle").setInt("Item" + std::to_string(id), 3);
    }
    container("Object").setInt("Reisyu", 0);
    tap("main", "/UI/Bottom/ShopButton");
    for (bool bonus : {false, true}) {
        container("Object").setBool("TVbonus", bonus);
        for (int rare = 1; rare <= 5; ++rare) {
            SCOPED_TRACE(::testing::Message() << "rarity " << rare << (bonus ? " with the bonus" : ""));
            ASSERT_NE(ofRarity[rare], 0);
            const std::string entry = std::to_string(ofRarity[rare]);
            tap("shop", "/UI/Panel/List/" + entry);
            int marked = 0;
            find("shop", "/UI/Panel/List")->forEachInTree([&](GameObject& o) {
                if (o.name() == "Mark" && o.activeSelf()) {
                    ++marked;
                    EXPECT_EQ(o.parent()->name(), entry) << "another entry marked";
                }
            });
            EXPECT_EQ(marked, 1);
            const std::string shown = textAt(*this, "/UI/Panel/Choice/Amount");
            const int before = container("Object").getInt("Reisyu");
            tap("shop", "/UI/Panel/Trade");
            if (rare >= 4) tap("shop", "/UI/Confirm/Box/Yes");
            frames(2, 1.0 / 60);
            EXPECT_EQ(shown, "+" + std::to_string(container("Object").getInt("Reisyu") - before));
            EXPECT_GT(container("Object").getInt("Reisyu"), before);
        }
    }
}

TEST_P(ShopScreen, DuplicatesGoForTheSumAskedAndOneOfEachStays) {
    // A few kinds held several times, one held once, one not at all; the bonus runs.
    const std::pair<int, int> held[] = {{1, 4}, {7, 2}, {20, 1}, {25, 3}, {48, 6}};
    for (auto [id, n] : held) container("Tentacle").setInt("Item" + std::to_string(id), n);
    container("Object").setInt("Reisyu", 100);
    container("Object").setBool("TVbonus", true);
    tap("main", "/UI/Bottom/ShopButton");
    tap("shop", "/UI/Panel/TradeDuplicates");
    ASSERT_TRUE(find("shop", "/UI/ConfirmAll")->activeInHierarchy()) << "traded without asking";
    EXPECT_EQ(textAt(*this, "/UI/ConfirmAll/Box/Question"), ui(851));
    const std::string asked = textAt(*this, "/UI/ConfirmAll/Box/Amount");
    // No first: nothing changes.
    tap("shop", "/UI/ConfirmAll/Box/No");
    EXPECT_EQ(container("Tentacle").getInt("Item1"), 4);
    EXPECT_EQ(container("Object").getInt("Reisyu"), 100);
    tap("shop", "/UI/Panel/TradeDuplicates");
    tap("shop", "/UI/ConfirmAll/Box/Yes");
    frames(2, 1.0 / 60);
    EXPECT_FALSE(find("shop", "/UI/ConfirmAll")->activeInHierarchy());
    for (auto [id, n] : held) EXPECT_EQ(container("Tentacle").getInt("Item" + std::to_string(id)), 1) << id;
    EXPECT_EQ(container("Tentacle").getInt("Item2"), 0) << "a creature not held was made";
    EXPECT_EQ(asked, "+" + std::to_string(container("Object").getInt("Reisyu") - 100));
    int expected = 0;
    for (auto [id, n] : held) {
        InfoOfItem item;
        item.ItemID = id;
        item.impoter = find("system", "/Importer");
        const int rare = item.ItemRare();
        expected += (n - 1) * (rare == 5 ? 96 : rare == 4 ? 48 : rare == 3 ? 24 : 12);
    }
    EXPECT_EQ(container("Object").getInt("Reisyu"), 100 + expected);
    EXPECT_EQ(shown(), ui(53));
    // The list counts again: each entry shows 1.
    EXPECT_EQ(textAt(*this, "/UI/Panel/List/48/Textnamber"), "1");
    // Again, with none left twice: a line says so and nothing moves.
    tap("shop", "/UI/Panel/TradeDuplicates");
    EXPECT_FALSE(find("shop", "/UI/ConfirmAll")->activeInHierarchy());
    EXPECT_EQ(shown(), ui(852));
    EXPECT_EQ(container("Object").getInt("Reisyu"), 100 + expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreen, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm

// The shop's result line on the shipped scenes and tables, in each language: every trade and every
// purchase refused shows its own outcome, whatever came before it.
#include <gtest/gtest.h>

#include <string>

#include "data/MasterDataImporter.h"
#include "platform/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct ShopScreen : ::testing::TestWithParam<const char*>, test::ShippedGame {
    ShopScreen() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 3);
        runner->session().setLanguage(std::string(GetParam()));
        container("Scene").setInt("TutorialStep", 31);
        frames(2, 1.0 / 60);
    }
    std::string ui(int id) {
        auto* registry = MasterDataImporter::From(find("system", "/Importer"));
        registry->textID = id;
        return registry->UISelect();
    }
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

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreen, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm

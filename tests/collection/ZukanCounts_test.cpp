// The encyclopedia as a player reads it, on the shipped scenes and tables, in each language: how many
// of each tab are found, the owned count with its label, nothing of the main screen through the grid,
// and no question mark on the spirit page before a spirit is chosen.
#include <gtest/gtest.h>

#include <string>

#include "data/MasterDataImporter.h"
#include "platform/draw/Image.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct ZukanCounts : ::testing::TestWithParam<const char*>, test::ShippedGame {
    ZukanCounts() { launchIn(GetParam()); }
    // The text of a label of the encyclopedia as shown: "<hidden>" when it is not.
    std::string shown(const std::string& path) {
        GameObject* o = find("zukan", path);
        auto* t = o ? o->getComponent<TextComponent>() : nullptr;
        return t && o->activeInHierarchy() ? t->text : "<hidden>";
    }
};

TEST_P(ZukanCounts, EachTabSaysHowManyAreFoundAndAPageLabelsItsCount) {
    // 35 creatures found (some not held any more), every spirit found.
    for (int id = 1; id <= 35; ++id) container("Zukan").setBool("Item" + std::to_string(id), true);
    container("Tentacle").setInt("Item5", 3);
    for (int id = 1; id <= 30; ++id) container("Zukan").setBool("Sprit" + std::to_string(id), true);
    tap("main", "/UI/Bottom/ZukanButton");
    ASSERT_NE(engine().findScene("zukan"), nullptr);
    EXPECT_EQ(shown("/UI/Found/Creatures/Caption"), ui(39));
    EXPECT_EQ(shown("/UI/Found/Creatures/Count"), "35/48");
    EXPECT_EQ(shown("/UI/Found/Spirits/Count"), "<hidden>");
    // The backdrop hides the main screen whole.
    EXPECT_FLOAT_EQ(find("zukan", "/UI/Backdrop")->getComponent<Image>()->color.a, 1.0f);
    tap("zukan", "/UI/List/Content/5/Open");
    EXPECT_EQ(shown("/UI/Page/CountCaption"), ui(41));
    EXPECT_EQ(shown("/UI/Page/Count"), "3");

    tap("zukan", "/UI/Tabs/SpiritsTab");
    EXPECT_EQ(shown("/UI/Found/Spirits/Count"), "30/30");
    EXPECT_EQ(shown("/UI/Found/Creatures/Count"), "<hidden>");
    // Nothing chosen yet: a word, no picture (the question mark would say a spirit is still to come).
    EXPECT_FALSE(find("zukan", "/UI/SpiritPage/Picture")->activeInHierarchy());
    EXPECT_EQ(shown("/UI/SpiritPage/Hint"), ui(853));
    tap("zukan", "/UI/SpiritList/7/Open");
    EXPECT_TRUE(find("zukan", "/UI/SpiritPage/Picture")->activeInHierarchy());
    EXPECT_EQ(shown("/UI/SpiritPage/Hint"), "<hidden>");
    EXPECT_NE(shown("/UI/SpiritPage/Name"), "");
}

TEST_P(ZukanCounts, AFoundCreatureRaisesTheCountAtTheNextOpening) {
    tap("main", "/UI/Bottom/ZukanButton");
    EXPECT_EQ(shown("/UI/Found/Creatures/Count"), "0/48");
    tap("zukan", "/UI/Close");
    frames(2, 1.0 / 60);
    container("Zukan").setBool("Item12", true);
    tap("main", "/UI/Bottom/ZukanButton");
    EXPECT_EQ(shown("/UI/Found/Creatures/Count"), "1/48");
}

INSTANTIATE_TEST_SUITE_P(Languages, ZukanCounts, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm

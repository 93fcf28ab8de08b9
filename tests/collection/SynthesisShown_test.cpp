// Synthesis as a player sees it, on the shipped scenes and tables, in each language: the feed says the
// seed has changed, and the encyclopedia page of what grew says what it is made from.
#include <gtest/gtest.h>

#include <string>

#include "data/MasterDataImporter.h"
#include "glue/MessageToast.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct SynthesisShown : ::testing::TestWithParam<const char*>, test::ShippedGame {
    SynthesisShown() { launchIn(GetParam()); }
    static ParameterContainer& params(GameObject* o) { return *o->getComponent<ParameterContainer>(); }
    std::string text(const char* scene, const std::string& path) { return find(scene, path)->getComponent<RichText>()->text; }
    // The page of creature `id`, from its entry in the encyclopedia.
    void openPage(int id) {
        tap("zukan", "/UI/List/Content/" + std::to_string(id) + "/Open");
        frames(2, 1.0 / 60);
    }
};

TEST_P(SynthesisShown, AFeedSaysSoAndTheResultsPageSaysWhatItIsMadeFrom) {
    GameObject* seed = nullptr;
    for (int i = 0; i < 20 && !seed; ++i) {
        frames(1, 1);
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (!params(s).getBool("TimeUP")) seed = s;
    }
    ASSERT_NE(seed, nullptr);
    frames(1, 1.0 / 60);
    const int dropped = params(seed).getInt("ItemID");
    const int family = (dropped - 1) / 8, fedFamily = (family + 1) % 3, fed = fedFamily * 8 + 1;
    container("Tentacle").setInt("Item" + std::to_string(fed), 1);
    engine().click(*seed);
    frames(3, 1.0 / 60);
    ASSERT_NE(engine().findScene("feed"), nullptr);
    tap("feed", "/UI/Panel/Feed");
    const int made = params(seed).getInt("ItemID");
    ASSERT_GE(made, 25);
    // The seed says it has changed.
    EXPECT_TRUE(find("main", "/UI/Toast")->getComponent<MessageToast>()->showing());
    EXPECT_EQ(text("main", "/UI/Toast/Box/Text"), ui(94));

    // Grown and harvested, the result's page names the two families (the family words, rows 450 on).
    for (int i = 0; i < 120 && !params(seed).getBool("TimeUP"); ++i) frames(1, 1);
    frames(120, 1.0 / 60);
    engine().click(*seed);
    frames(200, 1.0 / 60);
    ASSERT_EQ(container("Tentacle").getInt("Item" + std::to_string(made)), 1);
    container("Zukan").setBool("Item1", true);
    tap("main", "/UI/Bottom/ZukanButton");
    ASSERT_NE(engine().findScene("zukan"), nullptr);
    openPage(made);
    ASSERT_TRUE(find("zukan", "/UI/Page/MadeFrom")->activeInHierarchy());
    EXPECT_EQ(text("zukan", "/UI/Page/MadeFrom/Caption"), ui(703));
    const int first = std::min(family, fedFamily), second = std::max(family, fedFamily);
    EXPECT_EQ(text("zukan", "/UI/Page/MadeFrom/Pair"), ui(450 + first) + " × " + ui(450 + second));
    // A creature the tree drops is made from nothing.
    openPage(1);
    EXPECT_FALSE(find("zukan", "/UI/Page/MadeFrom")->activeSelf());
    EXPECT_EQ(logged.count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SynthesisShown, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm

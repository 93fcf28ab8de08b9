// Words the shipped game owes a player, in each language: the bonus given after a video, the data deleted
// from the settings, and no call to grow a tree that is at its top.
#include <gtest/gtest.h>

#include <string>

#include "data/MasterDataImporter.h"
#include "glue/MessageToast.h"
#include "platform/draw/Image.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct MessagesSaid : ::testing::TestWithParam<const char*>, test::ShippedGame {
    MessagesSaid() {
        // The main screen opened with the tutorial read, as the video button waits for it.
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 3, "none");
        runner->session().setLanguage(std::string(GetParam()));
        container("Scene").setInt("TutorialStep", 31);
        engine().loadScene("main", LoadSceneMode::Additive);
        frames(2, 1.0 / 60);
    }
    // What the main screen's message toast shows now ("" when it shows nothing).
    std::string toast() {
        GameObject* holder = engine().findWithTag("Toast");
        auto* t = holder ? holder->getComponent<MessageToast>() : nullptr;
        return t && t->showing() ? t->Text.get()->text : "";
    }
};

TEST_P(MessagesSaid, AWatchedVideoSaysTheBonusCame) {
    tap("main", "/UI/Video");
    ASSERT_NE(find("advert", "/Advert"), nullptr);
    frames(runner->services().settings().advertSeconds + 1, 1);
    frames(3, 1.0 / 60);
    ASSERT_EQ(find("advert", "/Advert"), nullptr);
    ASSERT_TRUE(container("Object").getBool("TVbonus"));
    EXPECT_EQ(toast(), ui(116));
    // Said once: the next time the screen loads (a chapter read, say) it says nothing of it.
    frames(400, 1.0 / 60);
    EXPECT_EQ(toast(), "");
    engine().loadScene("main", LoadSceneMode::Single);
    frames(3, 1.0 / 60);
    EXPECT_EQ(toast(), "");
}

TEST_P(MessagesSaid, DeletedDataIsSaidSoOnTheFreshMainScreen) {
    container("Object").setInt("Reisyu", 500);
    tap("main", "/UI/SettingsButton");
    tap("settings", "/UI/Panel/Reset");
    // The yes that deletes is not drawn as the no that keeps.
    auto face = [&](const char* path) { return find("settings", path)->getComponent<Image>()->sprite.address; };
    EXPECT_NE(face("/UI/Confirm/Box/Yes"), face("/UI/Confirm/Box/No"));
    tap("settings", "/UI/Confirm/Box/Yes");
    frames(5, 1.0 / 60);
    ASSERT_EQ(container("Object").getInt("Reisyu"), 0);
    EXPECT_EQ(engine().findScene("settings"), nullptr);
    EXPECT_EQ(toast(), ui(134));
}

TEST_P(MessagesSaid, TheHintAsksForTapsOnlyWhileTheTreeCanGrow) {
    auto hint = [&] { return find("main", "/UI/Bottom/Hint")->getComponent<RichText>()->text; };
    EXPECT_EQ(hint(), ui(18));
    // The level before the top, then the last tap that takes the tree to the top.
    container("Object").setInt("WoodsLevel", 9);
    engine().loadScene("main", LoadSceneMode::Single);
    frames(3, 1.0 / 60);
    EXPECT_EQ(hint(), ui(18));
    container("Object").setInt("woodHP", container("Object").getInt("WoodNextValue") - 1);
    tap("main", "/UI/TreeTap");
    frames(3, 1.0 / 60);
    ASSERT_EQ(container("Object").getInt("WoodsLevel"), 10);
    EXPECT_EQ(hint(), ui(854));
    // And so at the next start at the top level.
    engine().loadScene("main", LoadSceneMode::Single);
    frames(3, 1.0 / 60);
    EXPECT_EQ(hint(), ui(854));
}

INSTANTIATE_TEST_SUITE_P(Languages, MessagesSaid, ::testing::Values("ja", "zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace hm

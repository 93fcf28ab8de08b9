// The authored encyclopedia screen, opened over the main screen with the game's own loader and tables.
#include <gtest/gtest.h>

#include "data/InfoOfItem.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

// Each test starts from a game launched at a fixed date and run for one frame. The helpers all fix
// the scene name to "zukan", so at(), text() and tap() can be used only once open() has loaded
// that screen. The tests write found flags and held counts to the containers before they call it.
struct ZukanScreen : ::testing::Test, test::ShippedGame {
    ZukanScreen() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 3);
        runner->frame(1.0 / 60);
    }
    GameObject& at(const std::string& path) { return ShippedGame::at("zukan", path); }
    std::string text(const std::string& path) { return at(path).getComponent<TextComponent>()->text; }
    // Looks the name up through the running game's importer, so the tests compare the screen with
    // the tables and not with literals copied from them.
    std::string creatureName(int id) {
        InfoOfItem info;
        info.ItemID = id;
        info.impoter = engine().findScene("system")->findByPath("/Importer");
        return info.ItemName();
    }
    // Returns void because the ASSERT macros leave the function with a plain return. Additive
    // loading keeps the main scene loaded underneath, which the closing test relies on.
    void open() {
        ASSERT_NE(engine().loadScene("zukan", LoadSceneMode::Additive), nullptr);
        runner->frame(1.0 / 60);
    }
    void tap(const std::string& path) { ShippedGame::tap("zukan", path); }
};

TEST_F(ZukanScreen, ListsAll48WithPlaceholdersUntilRegistered) {
    container("Zukan").setBool("Item12", true);
    container("Tentacle").setInt("Item12", 3);
    open();
    GameObject& list = at("/UI/List/Content");
    ASSERT_EQ(list.children().size(), 48u);
    for (int n = 1; n <= 48; ++n) {
        const std::string entry = "/UI/List/Content/" + std::to_string(n);
        EXPECT_EQ(text(entry + "/Number"), std::to_string(n));
        // Entry 12 is the one registered above, so it is skipped here and checked on its own after
        // the loop.
        if (n == 12) continue;
        EXPECT_EQ(text(entry + "/Name"), "???") << n;
        EXPECT_EQ(text(entry + "/Count"), "??") << n;
        EXPECT_FALSE(at(entry + "/Open").activeSelf()) << n;
    }
    EXPECT_EQ(text("/UI/List/Content/12/Name"), creatureName(12));
    // Without this, an empty label and an empty table name would count as a match.
    EXPECT_FALSE(creatureName(12).empty());
    EXPECT_EQ(text("/UI/List/Content/12/Count"), "3");
    EXPECT_EQ(at("/UI/List/Content/12/Picture").getComponent<Image>()->sprite.address, "creatures/12.png");
    // The grid puts the seventh entry at the start of the second row.
    EXPECT_EQ(at("/UI/List/Content/7").transform().anchoredPosition.x, at("/UI/List/Content/1").transform().anchoredPosition.x);
    EXPECT_LT(at("/UI/List/Content/7").transform().anchoredPosition.y, at("/UI/List/Content/1").transform().anchoredPosition.y);
}

TEST_F(ZukanScreen, TappingARegisteredEntryOpensItsPageAndCloseUnloadsTheScreen) {
    container("Zukan").setBool("Item20", true);
    container("Tentacle").setInt("Item20", 2);
    open();
    tap("/UI/List/Content/20/Open");
    EXPECT_EQ(text("/UI/Page/Name"), creatureName(20));
    EXPECT_EQ(text("/UI/Page/Count"), "2");
    EXPECT_EQ(at("/UI/Page/Picture").getComponent<Image>()->sprite.address, "creatures/20.png");
    // The parameter reads 0 even while page 20 is showing, so it can't be used to tell which page
    // is open.
    EXPECT_EQ(at("/Controller").getComponent<ParameterContainer>()->getInt("SelectedID"), 0);

    tap("/UI/Close");
    EXPECT_EQ(engine().findScene("zukan"), nullptr);
    EXPECT_NE(engine().findScene("main"), nullptr);
}

}  // namespace
}  // namespace hm

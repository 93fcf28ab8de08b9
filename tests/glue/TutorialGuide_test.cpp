// The first-run tutorial on the shipped scenes and tables: each page when the player reaches it, a tap a
// line, and nothing shown again once read, across a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/MasterDataImporter.h"
#include "glue/TutorialGuide.h"
#include "platform/draw/RichText.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct TutorialRun : ::testing::Test, test::ShippedGame {
    TutorialRun() {
        launch(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), 7);
        frames(2, 1.0 / 60);
    }
    // The app quit and started again on the same save, at the time it stopped.
    void restart() {
        launch(runner->clock().utcNow(), 7);
        frames(2, 1.0 / 60);
    }
    TutorialGuide& guide() { return *find("tutorial", "/Guide")->getComponent<TutorialGuide>(); }
    int progress() { return container("Scene").getInt("TutorialStep"); }
    bool panelShown() { return find("tutorial", "/UI/Panel")->activeInHierarchy(); }
    // Reads the page on screen to its end; answers the rows it showed, checking each on the label.
    std::vector<int> readPage() {
        std::vector<int> rows;
        auto* registry = MasterDataImporter::From(find("system", "/Importer"));
        while (guide().showing() >= 0 && rows.size() < 10) {
            const int row = guide().textShown();
            rows.push_back(row);
            registry->textID = row;
            EXPECT_EQ(find("tutorial", "/UI/Panel/Box/Text")->getComponent<RichText>()->text, registry->tutorialSelect());
            // The tap goes to the box's text as a player's would land there: anywhere on the page reads on.
            tap("tutorial", "/UI/Panel/Box");
        }
        return rows;
    }
};

TEST_F(TutorialRun, AFirstStartWalksThroughEveryPageAsItsMomentComesAndARestartShowsNoneAgain) {
    ASSERT_EQ(progress(), 0);
    ASSERT_TRUE(panelShown());
    // A tap elsewhere (the tree) does not read the page on.
    const int first = guide().textShown();
    tap("main", "/UI/TreeTap");
    EXPECT_EQ(guide().textShown(), first);
    EXPECT_EQ(readPage(), (std::vector<int>{1, 2, 10, 12}));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(progress(), 1);

    // Nothing more until a seed has grown.
    frames(20, 1);
    std::vector<GameObject*> seeds = engine().findAllWithTag("shoku");
    ASSERT_FALSE(seeds.empty());
    const bool grown = seeds.front()->getComponent<ParameterContainer>()->getBool("TimeUP");
    EXPECT_EQ(panelShown(), grown);
    for (int i = 0; i < 200 && !panelShown(); ++i) frames(1, 1);
    EXPECT_EQ(readPage(), (std::vector<int>{3}));
    EXPECT_EQ(progress(), 3);

    // The first harvest: the encyclopedia page.
    GameObject* ripe = nullptr;
    for (GameObject* s : engine().findAllWithTag("shoku"))
        if (s->getComponent<ParameterContainer>()->getBool("TimeUP")) ripe = s;
    ASSERT_NE(ripe, nullptr);
    engine().click(*ripe);
    for (int i = 0; i < 120 && !panelShown(); ++i) frames(1, 1.0 / 60);
    EXPECT_EQ(readPage(), (std::vector<int>{4, 9, 13}));
    EXPECT_EQ(progress(), 7);

    // The shop and the feeding screen, in the order the player opens them.
    tap("main", "/UI/Bottom/ShopButton");
    ASSERT_NE(engine().findScene("shop"), nullptr);
    frames(1, 1.0 / 60);
    EXPECT_EQ(readPage(), (std::vector<int>{7, 8, 11}));
    EXPECT_EQ(progress(), 23);
    tap("shop", "/UI/Panel/Close");
    ASSERT_EQ(engine().findScene("shop"), nullptr);

    for (int i = 0; i < 300; ++i) {
        bool growing = false;
        for (GameObject* s : engine().findAllWithTag("shoku"))
            if (!s->getComponent<ParameterContainer>()->getBool("TimeUP")) {
                engine().click(*s);
                growing = true;
                break;
            }
        if (growing) break;
        frames(1, 1);
    }
    frames(3, 1.0 / 60);
    ASSERT_NE(engine().findScene("feed"), nullptr);
    EXPECT_EQ(readPage(), (std::vector<int>{5, 6}));
    EXPECT_EQ(progress(), 31);

    // Saved at quit: the next start shows no page, and opening the shop again shows none either.
    restart();
    EXPECT_EQ(progress(), 31);
    frames(120, 1);
    EXPECT_FALSE(panelShown());
    tap("main", "/UI/Bottom/ShopButton");
    frames(2, 1.0 / 60);
    EXPECT_FALSE(panelShown());
}

TEST_F(TutorialRun, APageLeftUnreadAtQuitComesBackAndOneReadDoesNot) {
    EXPECT_EQ(readPage().size(), 4u);
    frames(200, 1);
    ASSERT_TRUE(panelShown());
    ASSERT_EQ(guide().textShown(), 3);
    restart();
    // The greeting was read; the grown seed's page was not.
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(readPage(), (std::vector<int>{3}));
    EXPECT_EQ(progress(), 3);
}

TEST_F(TutorialRun, APageWaitsWhileAnotherOverlayAsksForItsTap) {
    readPage();
    GameObject& overlay = engine().findScene("main")->createObject("Summary");
    overlay.setTag("Overlay");
    frames(200, 1);
    EXPECT_FALSE(panelShown());
    engine().destroy(overlay);
    frames(2, 1.0 / 60);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(guide().textShown(), 3);
}

}  // namespace
}  // namespace hm

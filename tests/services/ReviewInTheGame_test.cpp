// The store review and the spirit event of the shipped shop: each spirit welcomed is reported to the
// analytics file, and only the first one ever asks for a review, across restarts too.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "services/InReview.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct ReviewInTheGame : ::testing::Test, test::ShippedGame {
    DateTime now = DateTime::fromCivil(2026, 5, 1, 9, 0, 0);

    // A restart an hour after the last.
    void run() {
        now = now + TimeSpan::fromSeconds(3600);
        launch(now, 9);
        frames(1, 1.0 / 60);
    }
    // Opens the shop with orbs enough and welcomes the next spirit.
    void welcome() {
        container("Object").setInt("Reisyu", 100000);
        tap("main", "/UI/Bottom/ShopButton");
        frames(1, 1.0 / 60);
        tap("shop", "/UI/Panel/Buy");
        // The welcome opens; taps wait for its first frame.
        frames(2, 1.0 / 60);
    }
    int reviews() const {
        int n = 0;
        for (auto& e : logged.entries()) n += e.text == "This platform is not support RequestReview.";
        return n;
    }
    int events(const std::string& name) {
        std::ifstream in(saves.path() / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += nlohmann::json::parse(line)["event"] == name;
        return n;
    }
};

TEST_F(ReviewInTheGame, OnlyTheFirstSpiritWelcomedAsksForAReview) {
    run();
    ASSERT_EQ(container("Story").getInt("Shikigami"), 0);
    welcome();
    ASSERT_EQ(container("Story").getInt("Shikigami"), 1);
    EXPECT_EQ(reviews(), 1);
    EXPECT_EQ(events("SpiritWelcomed"), 1);
    // The review component is the system scene's, made for the whole run, not one left on a screen.
    ASSERT_NE(find("system", "/InReview"), nullptr);
    InReview* review = find("system", "/InReview")->getComponent<InReview>();
    EXPECT_EQ(InReview::Instance(engine()), review);
    for (Scene* s : engine().scenes())
        if (s->name() != "system") EXPECT_EQ(s->findByPath("/InReview"), nullptr) << s->name();

    // The next spirit, in this run and after a restart, asks no more.
    run();
    welcome();
    ASSERT_EQ(container("Story").getInt("Shikigami"), 2);
    EXPECT_EQ(reviews(), 1);
    EXPECT_EQ(events("SpiritWelcomed"), 2);

    // A purchase without orbs enough welcomes nobody and asks nothing.
    container("Object").setInt("Reisyu", 0);
    tap("main", "/UI/Bottom/ShopButton");
    ASSERT_NE(engine().findScene("shop"), nullptr);
    tap("shop", "/UI/Panel/Buy");
    EXPECT_EQ(container("Story").getInt("Shikigami"), 2);
    EXPECT_EQ(reviews(), 1);
    EXPECT_EQ(events("SpiritWelcomed"), 2);
}

}  // namespace
}  // namespace hm

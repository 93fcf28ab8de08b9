// The store review and the spirit event of the shipped shop: each spirit welcomed is reported to the
// analytics file, and only the first one ever asks for a review, across restarts too.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "state/FreshRecords.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

struct ReviewInTheGame : ::testing::Test {
    Log log;
    MemoryLog logged{log};
    test::TempFolder saves;
    std::unique_ptr<HeadlessRunner> runner;
    DateTime now = DateTime::fromCivil(2026, 5, 1, 9, 0, 0);

    ReviewInTheGame() { log.setStderr(false); }
    ~ReviewInTheGame() override {
        if (runner) runner->quit();
        test::freshRecords();
    }
    void run() {
        if (runner) runner->quit();
        runner.reset();
        test::freshRecords();
        now = now + TimeSpan::fromSeconds(3600);
        runner = std::make_unique<HeadlessRunner>(now, log, 9);
        ASSERT_TRUE(runner->boot(saves.path()));
        runner->frame(1.0 / 60);
    }
    ParameterContainer& container(const char* name) {
        return *runner->engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    }
    // Opens the shop with orbs enough and welcomes the next spirit.
    void welcome() {
        container("Object").setInt("Reisyu", 100000);
        for (const char* at : {"main:/UI/Bottom/ShopButton", "shop:/UI/Panel/Buy"}) {
            const std::string path(at);
            Scene* scene = runner->engine().findScene(path.substr(0, path.find(':')));
            ASSERT_NE(scene, nullptr) << path;
            GameObject* o = scene->findByPath(path.substr(path.find(':') + 1));
            ASSERT_NE(o, nullptr) << path;
            runner->engine().click(*o);
            for (int i = 0; i < 3; ++i) runner->frame(1.0 / 60);
        }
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

    // The next spirit, in this run and after a restart, asks no more.
    run();
    welcome();
    ASSERT_EQ(container("Story").getInt("Shikigami"), 2);
    EXPECT_EQ(reviews(), 1);
    EXPECT_EQ(events("SpiritWelcomed"), 2);

    // A purchase without orbs enough welcomes nobody and asks nothing.
    container("Object").setInt("Reisyu", 0);
    runner->engine().click(*runner->engine().findScene("main")->findByPath("/UI/Bottom/ShopButton"));
    for (int i = 0; i < 3; ++i) runner->frame(1.0 / 60);
    ASSERT_NE(runner->engine().findScene("shop"), nullptr);
    runner->engine().click(*runner->engine().findScene("shop")->findByPath("/UI/Panel/Buy"));
    for (int i = 0; i < 3; ++i) runner->frame(1.0 / 60);
    EXPECT_EQ(container("Story").getInt("Shikigami"), 2);
    EXPECT_EQ(reviews(), 1);
    EXPECT_EQ(events("SpiritWelcomed"), 2);
}

}  // namespace
}  // namespace hm

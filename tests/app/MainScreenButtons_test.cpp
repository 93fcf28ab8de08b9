// The main screen's buttons, pressed as a player would, over the real scenes and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "data/MasterDataImporter.h"
#include "state/FreshRecords.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

struct MainScreenButtons : ::testing::Test {
    Log log;
    MemoryLog logged{log};
    test::TempFolder saves;
    std::unique_ptr<HeadlessRunner> runner;

    MainScreenButtons() {
        log.setStderr(false);
        test::freshRecords();
        runner = std::make_unique<HeadlessRunner>(DateTime::fromCivil(2026, 1, 1, 9, 0, 0), log, 11);
        EXPECT_TRUE(runner->boot(saves.path()));
        runner->frame(1);
    }
    ~MainScreenButtons() override { test::freshRecords(); }
    Engine& engine() { return runner->engine(); }
    ParameterContainer& container(const char* name) {
        return *engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    }
    GameObject* find(const char* scene, const std::string& path) {
        Scene* s = engine().findScene(scene);
        return s ? s->findByPath(path) : nullptr;
    }
    void frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) runner->frame(seconds);
    }
    void tap(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        ASSERT_NE(o, nullptr) << scene << ":" << path;
        engine().click(*o);
        frames(2, 1.0 / 60);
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
    GameObject* list = find("zukan", "/UI/List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->children().size(), 48u);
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
    EXPECT_EQ(find("zukan", "/UI/List")->children().size(), 48u);
}

}  // namespace
}  // namespace hm

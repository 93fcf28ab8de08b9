/*
 * Runs the behaviours that look after saved data on small containers, and one reset command on the
 * booted game. The small tests share one pattern: a fresh world gets a behaviour on its graph
 * object, the behaviour is pointed at containers, triggered by hand, and the containers or lists
 * are then read back. Starting values are mostly chosen to differ from the expected result, so
 * that a behaviour which does nothing fails. The last test boots a real runner instead, where the
 * command has to find its containers by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessRunner.h"
#include "platform/save/SaveStore.h"
#include "platform/graphs/flow/Flowchart.h"
#include "state/FormatDataFlow.h"
#include "state/TempFolder.h"
#include "state/CheckSaveData.h"
#include "state/FormatData.h"
#include "state/GlobalParamRead.h"
#include "state/GlobalParamWrite.h"
#include "state/SaveLayout.h"
#include "state/SaveMemory.h"
#include "state/UserData.h"
#include "tree/TreeWorld.h"

namespace hm {
namespace {

// A tree world whose main scene holds one graph object with its own parameters: "Saved" receives
// an answer, "Item" and "Gosei" feed the harvest log. Behaviours under test are added to that
// object.
struct Maintenance : test::TreeWorld {
    GameObject* graphObject = nullptr;
    ParameterContainer* graph = nullptr;
    Maintenance() {
        main = &t.engine.buildScene("main", [&](Scene& s) {
            graphObject = &s.createObject("Graph");
            graph = &graphObject->addComponent<ParameterContainer>();
            graph->addBool("Saved");
            graph->addInt("Item");
            graph->addInt("Gosei");
        });
    }
};

// The flag answers whether the key is stored, not whether anything is held: saving an empty list
// is enough to turn it true.
TEST(SaveMaintenanceTest, CheckSaveDataFollowsTheHoldingsKey) {
    Maintenance w;
    const auto folder = std::filesystem::temp_directory_path() / "hm-checksave";
    std::filesystem::remove_all(folder);
    SaveStore store;
    declareSaveLayout(store);
    ASSERT_TRUE(store.open(folder, w.t.clock, w.t.log));
    w.t.engine.provide<SaveStore>(&store);
    auto& b = w.graphObject->addComponent<CheckSaveData>();
    b.boolParameterReference = {{w.graph, "Saved"}};
    // Set to true first, so that the false expected below must have been written by the behaviour
    // and is not just the parameter's default.
    w.graph->setBool("Saved", true);
    b.onStateBegin();
    EXPECT_FALSE(w.graph->getBool("Saved"));
    std::vector<ParameterTentaclesData> none;
    store.saveList("TentaclesList", none);
    b.onStateBegin();
    EXPECT_TRUE(w.graph->getBool("Saved"));
    store.close();
    std::filesystem::remove_all(folder);
}

// The reset works by parameter type: ints go to 0 and bools to false, while strings keep their
// text. The scene container's "LoadedSeed" is the exception and ends true.
TEST(SaveMaintenanceTest, ResetZeroesEverythingButTheSeedFlag) {
    Maintenance w;
    ParameterContainer* story = &w.main->createObject("Story").addComponent<ParameterContainer>();
    story->addInt("Shikigami", 4);
    story->addBool("Story3", true);
    story->addBool("LoadedSeed", true);  // only the scene container's flag is special
    story->addString("Note", "kept");
    w.tentacle->setInt("Item3", 9);
    w.zukan->setBool("Item3", true);
    w.sceneFlags->addInt("Visits", 3);
    w.object->setInt("WoodsLevel", 6);
    w.object->setInt("current", 4);

    auto& reset = w.graphObject->addComponent<FormatData>();
    reset.TentacleParameterContainer = w.tentacle;
    reset.StoryParameterContainer = story;
    reset.SceneParameterContainer = w.sceneFlags;
    reset.ZukanParameterContainer = w.zukan;
    reset.ObjectParameterContainer = w.object;
    reset.resetData();

    // The scene container is left out of this sweep because its flag must end true; it is checked
    // separately below. Story's parameter of the same name is swept, so matching by name alone
    // would fail here.
    for (ParameterContainer* c : {w.tentacle, story, w.zukan, w.object})
        for (auto& p : c->parameters()) {
            if (p.type == ParameterType::Int) {
                EXPECT_EQ(p.intValue, 0) << p.name;
            }
            if (p.type == ParameterType::Bool) {
                EXPECT_FALSE(p.boolValue) << p.name;
            }
        }
    EXPECT_EQ(story->getString("Note"), "kept");
    EXPECT_TRUE(w.sceneFlags->getBool("LoadedSeed"));
    // Only the flag is spared in the scene container: its other values are zeroed like the rest.
    EXPECT_EQ(w.sceneFlags->getInt("Visits"), 0);
}

TEST(SaveMaintenanceTest, GlobalCopiesBothWays) {
    struct Case {
        int itemNum, spritNum, lastItem, lastSprit;
    };
    // The numbers given to the behaviours are one past the last index copied: 49 copies Item1 to
    // Item48, 5 copies Item1 to Item4, and 1, 0 or a negative number copies nothing.
    const Case cases[] = {{49, 13, 48, 12}, {1, 1, 0, 0}, {0, -3, 0, 0}, {5, 2, 4, 1}};
    for (const Case& c : cases) {
        // Each case gets its own world, since values copied by the case before would hide a copy
        // that stops too early.
        Maintenance w;
        for (int i = 1; i <= 12; ++i) w.zukan->addBool("Sprit" + std::to_string(i));
        auto& zg = w.main->createObject("ZG").addComponent<GlobalParameterContainer>();
        auto& ig = w.main->createObject("IG").addComponent<GlobalParameterContainer>();
        for (int i = 1; i <= 48; ++i) {
            zg.addBool("Item" + std::to_string(i));
            ig.addInt("Item" + std::to_string(i));
            w.zukan->setBool("Item" + std::to_string(i), true);
            // Every item holds its own index, so a value copied to the wrong name shows up as a
            // wrong number.
            w.tentacle->setInt("Item" + std::to_string(i), i);
        }
        for (int i = 1; i <= 12; ++i) {
            zg.addBool("Sprit" + std::to_string(i));
            w.zukan->setBool("Sprit" + std::to_string(i), true);
        }
        auto& write = w.graphObject->addComponent<GlobalParamWrite>();
        write.ZukanGlobalParameterContainer = &zg;
        write.ItemGlobalParameterContainer = &ig;
        write.ZukanParameterContainer = w.zukan;
        write.ItemParameterContainer = w.tentacle;
        write.ItemNum = c.itemNum;
        write.spritNum = c.spritNum;
        write.onStateBegin();
        for (int i = 1; i <= 48; ++i) {
            // Past the last index the global containers must still hold their defaults, false and
            // 0, although the source has values there.
            EXPECT_EQ(zg.getBool("Item" + std::to_string(i)), i <= c.lastItem) << i;
            EXPECT_EQ(ig.getInt("Item" + std::to_string(i)), i <= c.lastItem ? i : 0) << i;
        }
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(zg.getBool("Sprit" + std::to_string(i)), i <= c.lastSprit) << i;

        // Back the other way into emptied containers.
        for (auto* p : {w.zukan, w.tentacle})
            for (size_t k = 0; k < p->parameterCount(); ++k) {
                // Each name goes through both setters whatever its type, which empties the bools
                // and the ints in one loop. The read back then has to bring the values from the
                // globals.
                const std::string name = p->parameterAt(k).name;
                p->setBool(name, false);
                p->setInt(name, 0);
            }
        auto& read = w.graphObject->addComponent<GlobalParamRead>();
        read.ZukanGlobalParameterContainer = &zg;
        read.ItemGlobalParameterContainer = &ig;
        read.ZukanParameterContainer = w.zukan;
        read.ItemParameterContainer = w.tentacle;
        read.ItemNum = c.itemNum;
        read.spritNum = c.spritNum;
        read.onStateBegin();
        for (int i = 1; i <= 48; ++i) {
            EXPECT_EQ(w.zukan->getBool("Item" + std::to_string(i)), i <= c.lastItem);
            EXPECT_EQ(w.tentacle->getInt("Item" + std::to_string(i)), i <= c.lastItem ? i : 0);
        }
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(w.zukan->getBool("Sprit" + std::to_string(i)), i <= c.lastSprit);
    }
}

// New harvests go in at the front and the oldest leaves from the back once sixty are held.
TEST(SaveMaintenanceTest, HarvestLogKeepsSixtyNewestFirst) {
    Maintenance w;
    auto& log = *UserData::listOfMemory(w.t.engine).GetShokuMemorysList();
    // Entries already in the list would count towards the sixty and shift the positions checked
    // below. It is emptied again at the end so that the sixty made here do not reach another test.
    log.clear();
    auto& b = w.graphObject->addComponent<SaveMemory>();
    // Both IDs are bound to graph parameters, so the same behaviour logs new values on each
    // trigger once the loop has changed them.
    b.FlexItemID = FlexibleInt::bound({{w.graph, "Item"}});
    b.FlexgoseiID = FlexibleInt::bound({{w.graph, "Gosei"}});
    for (int i = 1; i <= 61; ++i) {
        w.graph->setInt("Item", i);
        // Odd harvests carry 0 and even ones 100 plus their number, which ties the two fields
        // together: entry 61 must have 0 and entry 60 must have 160.
        w.graph->setInt("Gosei", i % 2 ? 0 : 100 + i);
        b.onStateBegin();
    }
    ASSERT_EQ(log.size(), 60u);
    EXPECT_EQ(log.front().shokuID, 61);
    EXPECT_EQ(log.front().goseiID, 0);
    EXPECT_EQ(log[1].shokuID, 60);
    EXPECT_EQ(log[1].goseiID, 160);
    // The first harvest has dropped out.
    EXPECT_EQ(log.back().shokuID, 2);
    log.clear();
}

// Unlike the direct reset above, no container is handed over here: the command sits in a flowchart
// block and must reach the ones of the running game through the engine.
TEST(SaveMaintenanceTest, ResetCommandResetsTheHoldersContainers) {
    test::TempFolder saves;
    Log log;
    log.setStderr(false);
    HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1), log, 1);
    ASSERT_TRUE(runner.boot(saves.path()));
    runner.frame(1);
    Scene& system = *runner.engine().findScene("system");
    auto container = [&](const char* name) {
        return system.findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    };
    container("Tentacle")->setInt("Item4", 3);
    container("Zukan")->setBool("Item4", true);
    container("Object")->setInt("WoodsLevel", 5);
    container("Story")->setInt("Shikigami", 2);
    GameObject& host = runner.engine().findScene("main")->createObject("Reset");
    auto& command = host.addComponent<FormatDataFlow>();
    auto& flow = host.addComponent<Flowchart>();
    flow.blocks.push_back(Block{"Reset", false, "", {Ref<Command>(&command)}});
    runner.frame(1);
    ASSERT_TRUE(flow.executeBlock("Reset"));
    // The command finishes within the call that starts the block, so the results can be checked
    // without playing another frame.
    EXPECT_FALSE(flow.isRunning("Reset"));
    EXPECT_EQ(container("Tentacle")->getInt("Item4"), 0);
    EXPECT_FALSE(container("Zukan")->getBool("Item4"));
    // The level becomes a plain 0, not the 1 at which levels start; loading a save is what holds
    // it to at least 1.
    EXPECT_EQ(container("Object")->getInt("WoodsLevel"), 0);
    EXPECT_EQ(container("Story")->getInt("Shikigami"), 0);
    EXPECT_TRUE(container("Scene")->getBool("LoadedSeed"));
    runner.quit();
}

}  // namespace
}  // namespace hm

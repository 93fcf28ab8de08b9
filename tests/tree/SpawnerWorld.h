// The main screen's spawner on top of TreeWorld: a tree, the spawner tagged "Seed" and a seed template.
#pragma once
#include <filesystem>
#include <string>

#include "platform/save/SaveStore.h"
#include "tree/WoodSystem.h"
#include "tree/shokuManager.h"
#include "tree/TreeWorld.h"

namespace hm::test {

struct SpawnerWorld : TreeWorld {
    std::filesystem::path saveDir;
    SaveStore store;
    GameObject* tree = nullptr;
    WoodSystem* woodSystem = nullptr;
    GameObject* seedTemplate = nullptr;
    shokuManager* spawner = nullptr;

    explicit SpawnerWorld(const std::vector<WoodRow>& woods = {{1, 100, 1, 1, 5, 30, 60, 0, 60}}) : TreeWorld(woods) {
        // The path mixes the object's address with the test run's seed, so two worlds alive at
        // once in one test do not share a save directory. An address can come back, hence the
        // removal of what an earlier world may have left there.
        saveDir = std::filesystem::temp_directory_path() /
                  ("hm-tree-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(saveDir);
        store.declareDateTime("MainTime");
        store.open(saveDir, t.clock, t.log);
        t.engine.provide<SaveStore>(&store);
    }
    ~SpawnerWorld() {
        // Closed first, so that the store is done with the directory before it is removed.
        store.close();
        std::filesystem::remove_all(saveDir);
    }

    // Builds the main screen; its spawner starts at the next frame.
    void buildMain() {
        // Kept apart from the constructor so that a test can set the level, counters and saved
        // time first. It can be called again after main is unloaded, which replaces the pointers
        // below with those of the new scene.
        main = &t.engine.buildScene("main", [&](Scene& s) {
            seedTemplate = &s.createTemplate("Seed");
            seedTemplate->setTag("shoku");
            auto& p = seedTemplate->addComponent<ParameterContainer>();
            p.addInt("ItemID");
            p.addObject("Image");
            p.addInt("goseiID");
            p.addInt("TimeSpan");
            p.addBool("TimeUP");
            p.addBool("Used");
            p.addBool("SeedGeted");
            p.addBool("doubleUP");

            tree = &s.createObject("Tree");
            woodSystem = &tree->addComponent<WoodSystem>();
            woodSystem->impoter = importer;
            woodSystem->intParameterReference.container = object;
            woodSystem->intParameterReference.name = "WoodsLevel";
            woodSystem->objectParameterContainer = object;

            GameObject& spawnerObject = s.createObject("Spawner");
            spawnerObject.setTag("Seed");
            spawner = &spawnerObject.addComponent<shokuManager>();
            spawner->woods = tree;
            spawner->seedTemplate = seedTemplate;
            // The flag sits in the resident system scene, so it survives a rebuild of main and
            // tells the new spawner that the saved seeds were already made.
            spawner->LoadedSeed.container = sceneFlags;
            spawner->LoadedSeed.name = "LoadedSeed";
            spawner->parameterContainer = object;
            spawner->impoter = importer;
            spawner->sTemplateDataBase = database;
        });
    }

    // The template has this tag too, yet it is not in the result: tests expect an empty list
    // before a first drop.
    std::vector<GameObject*> seeds() const { return t.engine.findAllWithTag("shoku"); }
    static bool grown(GameObject* seed) { return seed->getComponent<ParameterContainer>()->getBool("TimeUP"); }
};

}  // namespace hm::test

// A test engine whose scenes are scene-file text written to a scratch folder and read by the game's loader.
#pragma once
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameClasses.h"
#include "platform/load/SceneLoader.h"
#include "support/TestEngine.h"

namespace hm::test {

struct SceneFileWorld {
    TestEngine t;
    ClassRegistry registry;
    std::filesystem::path dir;

    // The folder goes under the test temp dir; the loader reads the registry as it stands at each load,
    // so callers may register more classes after this.
    // The process id keeps runs of the same test from other builds on the machine out of each other's folder.
    explicit SceneFileWorld(const std::string& folder)
        : dir(std::filesystem::path(::testing::TempDir()) / (folder + "_" + std::to_string(::getpid()))) {
        registerPlatformClasses(registry);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        t.engine.setSceneSource(SceneLoader(registry, dir.string()).source());
    }
    ~SceneFileWorld() { std::filesystem::remove_all(dir); }
    SceneFileWorld(const SceneFileWorld&) = delete;
    SceneFileWorld& operator=(const SceneFileWorld&) = delete;

    // Writes the scene file and loads it; fails the test with the loader's complaints.
    Scene& load(const std::string& name, const std::string& yaml) {
        std::ofstream(dir / (name + ".yaml")) << "scene: " << name << "\n" << yaml;
        Scene* s = t.engine.loadScene(name, LoadSceneMode::Additive);
        if (!s) {
            std::string why;
            for (auto& e : t.logged.entries()) why += e.text + "\n";
            ADD_FAILURE() << why;
            return t.engine.createScene(name + "-failed");
        }
        return *s;
    }
    GameObject& object(Scene& s, const std::string& path) {
        GameObject* o = s.findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

}  // namespace hm::test

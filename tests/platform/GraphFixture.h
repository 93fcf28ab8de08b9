// Scenes for graph tests, written as scene-file text and read by the game's loader.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameClasses.h"
#include "platform/SceneLoader.h"
#include "support/TestEngine.h"

namespace hm::test {

struct GraphFixture : ::testing::Test {
    TestEngine t;
    ClassRegistry registry;
    std::filesystem::path dir;

    GraphFixture() {
        registerPlatformClasses(registry);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(::testing::TempDir()) /
              (std::string("graphs_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        t.engine.setSceneSource(SceneLoader(registry, dir.string()).source());
    }
    ~GraphFixture() override { std::filesystem::remove_all(dir); }

    // Writes the scene file and loads it; fails the test with the loader's first complaint.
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

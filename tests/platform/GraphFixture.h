// Scenes for graph tests, written as scene-file text and read by the game's loader.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/SceneFileWorld.h"

namespace hm::test {

struct GraphFixture : ::testing::Test, SceneFileWorld {
    GraphFixture() : SceneFileWorld(folderFor(::testing::UnitTest::GetInstance()->current_test_info())) {}

    static std::string folderFor(const ::testing::TestInfo* info) {
        return std::string("graphs_") + info->test_suite_name() + "_" + info->name();
    }
};

}  // namespace hm::test

// A scratch folder for table files, removed with the test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace hm::test {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // GoogleTest has a current test only while one runs, so a TempDir must be made inside a
        // test or its fixture.
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs of one test apart.
        std::string name = std::string("hollowmere-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        // Parameterised tests have slashes in their names, which would otherwise nest folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::temp_directory_path() / name;
        // Clears what an interrupted run may have left.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string write(const std::string& relative, const std::string& text) const {
        auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
};

}  // namespace hm::test

#include "platform/load/ScenePrefetch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/TempDir.h"

namespace hm {
namespace {

// A prefetched parse is the file's parse, problems and all, handed out once; later asks parse again.
TEST(ScenePrefetchTest, AParsedAheadFileIsTheSameParseHandedOutOnce) {
    test::TempDir dir;
    const std::string good = dir.write("good.yaml", "scene: good\nobjects:\n  - name: A\n  - name: B\n");
    const std::string broken = dir.write("broken.yaml", "scene: broken\nobjects:\n  - name: [unclosed\n");
    const std::string missing = (dir.path / "missing.yaml").string();
    ScenePrefetch prefetch;
    prefetch.start({good, broken, missing});

    auto parsed = prefetch.take(good);
    ASSERT_TRUE(parsed && parsed->root);
    EXPECT_EQ(YAML::Dump(*parsed->root), YAML::Dump(*parseSceneFile(good).root));
    EXPECT_TRUE(parsed->problems.empty());
    EXPECT_FALSE(prefetch.take(good));

    auto bad = prefetch.take(broken);
    ASSERT_TRUE(bad);
    EXPECT_FALSE(bad->root);
    ASSERT_EQ(bad->problems.size(), 1u);
    EXPECT_EQ(bad->problems[0].text(), parseSceneFile(broken).problems[0].text());
    EXPECT_GT(bad->problems[0].line, 0);

    auto none = prefetch.take(missing);
    ASSERT_TRUE(none);
    ASSERT_EQ(none->problems.size(), 1u);
    EXPECT_EQ(none->problems[0].message, "cannot read the file");
    EXPECT_FALSE(prefetch.take((dir.path / "never-asked.yaml").string()));
}

// A shared parse (a pieces file several of the start's scenes read) goes to every ask, problems and all,
// until the start's parses are released; after that whoever asks parses the file.
TEST(ScenePrefetchTest, ASharedParseGoesToEveryAskUntilReleased) {
    test::TempDir dir;
    const std::string pieces = dir.write("ui.yaml", "pieces:\n  - name: A\n  - name: B\n");
    const std::string broken = dir.write("bad.yaml", "pieces:\n  - name: [unclosed\n");
    ScenePrefetch prefetch;
    prefetch.startShared({pieces, broken});
    for (int ask = 0; ask < 3; ++ask) {
        auto parsed = prefetch.take(pieces);
        ASSERT_TRUE(parsed && parsed->root) << "ask " << ask;
        EXPECT_EQ(YAML::Dump(*parsed->root), YAML::Dump(*parseSceneFile(pieces).root));
        auto bad = prefetch.take(broken);
        ASSERT_TRUE(bad) << "ask " << ask;
        EXPECT_FALSE(bad->root);
        ASSERT_EQ(bad->problems.size(), 1u);
        EXPECT_EQ(bad->problems[0].text(), parseSceneFile(broken).problems[0].text());
    }
    prefetch.releaseFreedParses();
    EXPECT_FALSE(prefetch.take(pieces));
    EXPECT_FALSE(prefetch.take(broken));
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// A parse made on a worker sits in that worker's allocator arena: dropped on the main thread, its pages
// stay resident until they are given back.
TEST(ScenePrefetchTest, ADroppedParseGivesItsPagesBack) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own pages";
#endif
    test::TempDir dir;
    std::string text = "scene: big\nobjects:\n";
    for (int i = 0; i < 3000; ++i) text += "  - name: Object" + std::to_string(i) + "\n    active: true\n";
    const std::string big = dir.write("big.yaml", text);
    const long base = residentKiB();
    long withTree = 0;
    {
        ScenePrefetch prefetch;
        prefetch.start({big});
        {
            auto parsed = prefetch.take(big);
            ASSERT_TRUE(parsed && parsed->root);
            ASSERT_EQ(parsed->root->operator[]("objects").size(), 3000u);
            withTree = residentKiB();
        }
        prefetch.releaseFreedParses();
    }  // waits for the release
    const long after = residentKiB();
    ASSERT_GT(withTree - base, 2000) << "the tree should take megabytes";
    EXPECT_LT(after - base, (withTree - base) / 2) << base << " KiB, " << withTree << " with the tree, " << after << " after";
}

}  // namespace
}  // namespace hm

#include "platform/ScenePrefetch.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hm

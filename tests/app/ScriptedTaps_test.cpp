/*
 * Feeds small script files to the tap reader. A good file comes back as a flat list of taps sorted
 * by time, while a bad one yields no list and an error that places the fault by file, line and
 * field.
 */
#include "app/ScriptedTaps.h"

#include <gtest/gtest.h>

#include "state/TempFolder.h"

namespace hm {
namespace {

TEST(ScriptedTapsTest, ReadsTimedTapsInTimeOrder) {
    test::TempFolder dir;
    test::writeFile(dir / "taps", "# a comment\n\n5 /UI/TreeTap 2\r\n0.5 tag:shoku\n5 main:/Tree\n");
    std::string error;
    auto taps = readTapScript((dir / "taps").string(), error);
    ASSERT_TRUE(taps) << error;
    // The trailing 2 expands into two taps, making 2 + 1 + 1; the comment, the blank line and the
    // carriage return add nothing.
    ASSERT_EQ(taps->size(), 4u);
    EXPECT_EQ((*taps)[0].path, "tag:shoku");
    EXPECT_EQ((*taps)[0].at, 0.5);
    EXPECT_EQ((*taps)[1].path, "/UI/TreeTap");
    EXPECT_EQ((*taps)[2].path, "/UI/TreeTap");
    // Taps at the same second keep their order in the file.
    EXPECT_EQ((*taps)[3].path, "main:/Tree");
}

TEST(ScriptedTapsTest, RefusesABadLineByFileLineAndField) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"soon /UI/TreeTap", ":2: seconds"}, {"-1 /UI/TreeTap", ":2: seconds"}, {"1 UI/TreeTap", ":2: path"},
        {"1", ":2: path"},                   {"1 /UI/TreeTap 0", ":2: times"},  {"1 /UI/TreeTap x", ":2: times"},
        {"1 /UI/TreeTap 2 more", ":2: unexpected"},
        // Paths that can name nothing.
        {"1 tag:", ":2: path: wants a tag after tag:"}, {"1 :/UI/TreeTap", ":2: path: wants a scene's name"},
        {"1 main:/", ":2: path: wants an object's path"},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        // A valid first line puts the bad one second, hence the :2: in each message.
        test::writeFile(dir / "taps", std::string("0 /UI/TreeTap\n") + c.line + "\n");
        std::string error;
        EXPECT_FALSE(readTapScript((dir / "taps").string(), error)) << c.line;
        EXPECT_NE(error.find((dir / "taps").string() + c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(readTapScript((dir / "missing").string(), error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace hm

/*
 * Writes pictures of chosen sizes into a test art folder and holds two separate paths to the same
 * size limit. The loader is asked first, for a picture's size and then for the sprite itself, and
 * checkPictureSizes afterwards scans the whole folder. Refusals must show in the request's error,
 * in the log and in the list of content problems. The shipped art is then put through the same
 * scan.
 */
#include "platform/draw/SpriteAddressLoader.h"

#include <gtest/gtest.h>

#include "support/ArtFolder.h"

namespace hm {
namespace {

// A picture is judged by its PNG header alone: one larger than the game draws (a 30000 × 30000 picture
// is 3.5 MB on disk and 3.5 GB decoded) is refused by the loader and by the content check, naming the file.
TEST(PictureSizeTest, APictureLargerThanTheGameDrawsIsRefusedByItsHeaderNamingTheFile) {
    // One pixel over the limit is tried on each side alone, so a check of the area would not do:
    // 4097 × 16 is only 65552 pixels. The 0xffffffff width is the largest uint32_t, which would
    // turn negative as a 32-bit signed number.
    struct Case {
        const char* address;
        uint32_t width, height;
        bool drawn;
    } cases[] = {
        {"bg/bomb.png", 30000, 30000, false},
        {"fx/wide.png", 4097, 16, false},
        {"fx/tall.png", 16, 4097, false},
        {"fx/huge.png", 0xffffffffu, 1, false},
        {"fx/limit.png", kMostPictureSide, kMostPictureSide, true},
        {"fx/strip.png", 2048, 256, true},
    };
    test::ArtFolder art;
    for (const Case& c : cases) art.addPicture(c.address, c.width, c.height);
    Log log;
    log.setStderr(false);
    MemoryLog logged(log);
    SpriteAddressLoader sprites(art.root, log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string file = (art.root / c.address).string();
        const auto size = sprites.pixelSize(c.address);
        auto request = sprites.loadSprite(c.address, 1);
        request->poll(2);
        ASSERT_TRUE(request->done());
        if (c.drawn) {
            ASSERT_TRUE(size);
            EXPECT_EQ(size->x, float(c.width));
            EXPECT_FALSE(request->failed());
            continue;
        }
        EXPECT_FALSE(size);
        EXPECT_TRUE(request->failed());
        EXPECT_NE(request->error().find(file), std::string::npos) << request->error();
        EXPECT_NE(request->error().find("at most 4096 pixels a side"), std::string::npos) << request->error();
        EXPECT_TRUE(logged.contains(file, LogLevel::Warning));
    }
    const ContentProblems problems = checkPictureSizes(art.root);
    std::vector<std::string> files;
    for (const ContentProblem& p : problems) files.push_back(p.text());
    // Four is the number of cases with `drawn` false; the assertion stops the test before
    // problems[0] could be read from an empty list.
    ASSERT_EQ(problems.size(), 4u) << testing::PrintToString(files);
    EXPECT_EQ(problems[0].text(), (art.root / "bg/bomb.png").string() +
                                      ": the picture is 30000 x 30000 pixels; the game draws pictures of at most 4096 pixels a side");
}

// The shipped art fits.
TEST(PictureSizeTest, TheShippedArtIsWithinTheBound) {
    EXPECT_EQ(checkPictureSizes(defaultArtFolder()).size(), 0u);
}

}  // namespace
}  // namespace hm

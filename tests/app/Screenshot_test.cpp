/*
 * Checks the picture writer and the run options around it by going all the way to a PNG in the
 * temp directory and back. A headless run is booted and advanced, its screen is written out, and
 * the file is loaded again so that areas can be compared with a background colour sampled from the
 * same picture. Problems met while drawing are read from the captured log. Other tests enter
 * through runHeadless or runCommandLine and judge the return code, the error text, the draw list
 * and the image size.
 */
#include "app/frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/Language.h"

#include <sstream>
#include "platform/draw/Label.h"
#include "platform/draw/RichText.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {
namespace {

// Owns its surface and frees it on destruction, so keep it as a local and do not copy it. A file
// that does not load leaves s null; tests assert on s before calling at() or countUnlike(), which
// both read through it.
struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            // Whatever pixel format the PNG decodes to, at() needs one 32-bit value per pixel with
            // alpha in the top byte.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    // The point must lie inside the picture, as nothing here clamps it. Pitch is the row length in
    // bytes and may include padding, so a quarter of it, not the width, steps down one row. A
    // pixel of 0xFF336699 comes back as red 0x33, green 0x66, blue 0x99, alpha 0xFF.
    SDL_Color at(int x, int y) const {
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
    // Pixels in the box that differ clearly from the colour.
    int countUnlike(SDL_Rect box, SDL_Color c) const {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                const SDL_Color p = at(x, y);
                // The three channel differences are summed and alpha is ignored. Being off by 20
                // in each channel gives exactly 60 and does not count; one step more does.
                if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 60) ++n;
            }
        return n;
    }
};

struct ScreenshotTest : ::testing::Test {
    Log log;
    // Built from log, so it has to stay declared after it.
    MemoryLog logged{log};
    // The process id keeps test processes running at the same time from overwriting each other's
    // files.
    std::filesystem::path file = std::filesystem::temp_directory_path() / ("hm-shot-" + std::to_string(::getpid()) + ".png");
    void SetUp() override { log.setStderr(false); }
    std::filesystem::path saves = std::filesystem::temp_directory_path() / ("hm-shot-saves-" + std::to_string(::getpid()));
    void TearDown() override {
        std::filesystem::remove(file);
        std::filesystem::remove_all(saves);
    }
    // Counts log entries above or below Info that contain the word, not occurrences of it. The log
    // lives as long as the fixture, so the count covers every picture the test has written so far.
    int warningsAbout(const std::string& word) {
        int n = 0;
        for (auto& e : logged.entries())
            if (e.level != LogLevel::Info && e.text.find(word) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ScreenshotTest, DemoScreenShowsTheTreeSeedsBarAndJapaneseText) {
    HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1), log, 1);
    ASSERT_TRUE(runner.boot(saves, "frontend_demo"));
    ASSERT_TRUE(runner.hasMainScene());
    for (int i = 0; i < 5; ++i) runner.frame(1.0 / 60);
    ASSERT_TRUE(writeScreenshot(runner.engine(), runner.sprites(), "ja", file.string()));
    Picture shot(file.string());
    ASSERT_NE(shot.s, nullptr);
    EXPECT_EQ(shot.s->w, 540);
    EXPECT_EQ(shot.s->h, 960);
    const SDL_Color sky = shot.at(20, 400);  // the camera's background
    // 0.8 * 255 is 204, so a green of 202 to 206 passes.
    EXPECT_NEAR(sky.g, 0.8 * 255, 2);
    struct Region {
        const char* what;
        SDL_Rect box;
        int atLeast;
    };
    // The minimums follow how solid each thing is. The bar's box holds 360 * 22 = 7920 pixels and
    // 7000 must differ from the sky, while the text's box holds 15000 and needs only 800, because
    // strokes cover little of it.
    const Region regions[] = {
        {"tree crown", {170, 400, 200, 150}, 20000},
        {"left seed", {80, 790, 60, 40}, 800},
        {"right seed", {410, 810, 60, 40}, 800},
        {"level text", {120, 30, 300, 50}, 800},
        {"hit-point bar", {90, 96, 360, 22}, 7000},
        {"shop button", {150, 848, 240, 72}, 15000},
    };
    for (auto& r : regions) EXPECT_GE(shot.countUnlike(r.box, sky), r.atLeast) << r.what;
    // The bar fills 120 of 300: green up to two fifths, dark after.
    EXPECT_GT(shot.at(90 + 100, 107).g, 150);
    // 120 of 300 is 0.4, and 0.4 of the 360-pixel box is 144, so the green ends near x = 234. The
    // samples at x = 190 and x = 390 fall on either side of that.
    EXPECT_LT(shot.at(90 + 300, 107).g, 100);
    // Every character of the Japanese labels is in the font: no boxes.
    EXPECT_EQ(warningsAbout("glyph"), 0);
}

TEST_F(ScreenshotTest, MissingGlyphsAndMissingPicturesAreReportedNotFatal) {
    HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1), log, 1);
    ASSERT_TRUE(runner.boot(saves, "frontend_demo"));
    runner.frame(1.0 / 60);
    GameObject* label = runner.engine().find("Hint");
    ASSERT_NE(label, nullptr);
    // A face with no pictographs: the smiley would be a box.
    label->getComponent<Label>()->text = "お店 \xF0\x9F\x99\x82";
    runner.engine().find("Tree")->getComponent<SpriteRenderer>()->sprite = Sprite{"wood/not-drawn-yet.png"};
    ASSERT_TRUE(writeScreenshot(runner.engine(), runner.sprites(), "ja", file.string()));
    // The four escaped bytes in the label are the UTF-8 form of U+1F642.
    EXPECT_EQ(warningsAbout("U+1F642"), 1);
    // Drawn again: the missing picture is not reported again.
    ASSERT_TRUE(writeScreenshot(runner.engine(), runner.sprites(), "ja", file.string()));
    // Counted after both pictures, so 1 means the first reported it and the second stayed quiet.
    EXPECT_EQ(warningsAbout("wood/not-drawn-yet.png"), 1);
    // The tree is gone from the picture; the rest is still there.
    Picture shot(file.string());
    ASSERT_NE(shot.s, nullptr);
    // The same box holds at least 20000 such pixels when the tree is drawn.
    EXPECT_LT(shot.countUnlike({170, 400, 200, 150}, shot.at(20, 400)), 100);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(ScreenshotTest, TheLanguageOfTheRunPicksTheTextsAndTheFace) {
    struct Case {
        std::optional<std::string> lang;
        const char* shop;
        const char* inForce;
    };
    const Case cases[] = {{std::nullopt, "お店", "ja"}, {"en", "Shop", "en"}, {"zh", "商店", "zh"}};
    for (auto& c : cases) {
        HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1), log, 1);
        ASSERT_TRUE(runner.boot(saves, "frontend_demo"));
        // The language is applied after boot and before the frame that is drawn. With none given,
        // ja is in force.
        EXPECT_EQ(applyLanguage(runner.engine(), c.lang), c.inForce);
        runner.frame(1.0 / 60);
        GameObject* shop = runner.engine().find("Shop");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->findChild("Label")->getComponent<RichText>()->text, c.shop);
        ASSERT_TRUE(writeScreenshot(runner.engine(), runner.sprites(), c.inForce, file.string()));
        runner.quit();
    }
    // Covers all three languages, since the runs share one log.
    EXPECT_EQ(warningsAbout("glyph"), 0);
}

// A tap at the very end of a scripted run (after the last frame, or due in it) opens a question; the
// picture and the draw list show it whole, its words with its box.
TEST_F(ScreenshotTest, AQuestionOpenedByTheLastTapShowsItsWordsInThePicture) {
    const std::string list = file.string() + ".json";
    for (bool scripted : {true, false}) {
        SCOPED_TRACE(scripted ? "tap due in the last frame" : "tap after the frames");
        // Both passes must be first starts, or the five greeting taps would have no greeting to
        // dismiss.
        std::filesystem::remove_all(saves);
        HeadlessOptions options;
        options.frames = 30;
        options.now = DateTime::fromCivil(2026, 1, 1, 9);
        options.saveDir = saves;
        options.language = "en";
        options.screenshot = file.string();
        options.drawList = list;
        // The greeting of a first start read through, then Back on the main screen.
        options.tapPaths.assign(5, "tutorial:/UI/Panel");
        if (scripted) {
            // At 60 frames a second, 300 frames make 5.0 seconds, which is when the scripted Back
            // falls due.
            options.frames = 300;
            options.tapScript = {{0.1, "tutorial:/UI/Panel"}, {0.2, "tutorial:/UI/Panel"}, {0.3, "tutorial:/UI/Panel"},
                                 {0.4, "tutorial:/UI/Panel"}, {0.5, "tutorial:/UI/Panel"}, {5.0, "back"}};
            options.tapPaths.clear();
        } else {
            options.tapPaths.push_back("back");
        }
        std::ostringstream out, err;
        ASSERT_EQ(runHeadless(options, out, err), 0) << err.str();
        std::ifstream in(list);
        const auto items = nlohmann::json::parse(in)["items"];
        std::optional<Rect> question;
        int texts = 0;
        for (const auto& item : items) {
            const std::string path = item.value("path", "");
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            if (path.rfind("/UI/Quit/", 0) != 0 || item["kind"] != "text") continue;
            ++texts;
            if (path == "/UI/Quit/Box/Question")
                question = Rect{item["rect"][0], item["rect"][1], item["rect"][2], item["rect"][3]};
        }
        EXPECT_EQ(texts, 3) << "the question and its two answers";
        ASSERT_TRUE(question);
        // Ink on the box's paper where the question's words stand.
        Picture shot(file.string());
        ASSERT_NE(shot.s, nullptr);
        const SDL_Rect box{int(question->x), int(question->y), int(question->width), int(question->height)};
        // Two pixels in from the corner of the text's rectangle is taken as bare paper.
        const SDL_Color paper = shot.at(box.x + 2, box.y + 2);
        // Asks for ink on more than a fiftieth of the area: a 200 by 50 box needs over 200 pixels.
        EXPECT_GT(shot.countUnlike(box, paper), box.w * box.h / 50);
        // TearDown does not know this file, so each pass removes its own.
        std::filesystem::remove(list);
    }
}

TEST(FrontEndCommandLineTest, BadWindowFlagsAreRefusedWithOneLine) {
    struct Case {
        const char* line;
        const char* mentions;
    } cases[] = {
        {"--lang fr", "--lang wants ja, zh or en"},
        {"--tap 12", "--tap wants a pixel X,Y"},
        {"--tap 1,2,3", "--tap wants a pixel X,Y"},
        {"--headless --tap 1,2", "--tap needs the window"},
        {"--now 2026-01-01T00:00:00Z", "--now needs --headless"},
        {"--tap-script taps.txt", "--tap-script needs --headless"},
        {"--tap 10,10 --tap 20,20", "the window takes one pixel --tap"},
        {"--tap 10,10 --tap tag:shoku --tap 5,5", "the window takes one pixel --tap"},
    };
    // Lines are split at whitespace, so a value in the table cannot contain a space. The last row
    // puts a tag tap between two pixel taps to show that they are counted even when not adjacent.
    for (auto& c : cases) {
        std::ostringstream out, err;
        std::vector<std::string> args;
        std::istringstream in(c.line);
        for (std::string w; in >> w;) args.push_back(w);
        EXPECT_EQ(runCommandLine(args, out, err), kExitUsage) << c.line;
        EXPECT_NE(err.str().find(c.mentions), std::string::npos) << c.line << " -> " << err.str();
    }
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(ScreenShapeTest, SizeAndSafeAreaReachThePictureAndTheGame) {
    const auto dir = std::filesystem::temp_directory_path() / ("hm-shape-" + std::to_string(::getpid()));
    const std::string shot = (dir / "shot.png").string();
    std::ostringstream out, err;
    const std::vector<std::string> args = {"--headless", "--frames", "3", "--now", "2026-01-01T09:00:00Z", "--save-dir",
                                           (dir / "save").string(), "--size", "360x780", "--safe-area", "0,30,0,20",
                                           "--screenshot", shot};
    ASSERT_EQ(runCommandLine(args, out, err), 0) << err.str();
    Picture picture(shot);
    ASSERT_TRUE(picture.s);
    EXPECT_EQ(picture.s->w, 360);
    EXPECT_EQ(picture.s->h, 780);
    std::filesystem::remove_all(dir);
    // The same shape on a runner: the screen the scenes wake to has the size and the safe area asked.
    Log log;
    log.setStderr(false);
    HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1, 9), log, 1);
    runner.engine().setScreen(Engine::ScreenInfo::of(360, 780, 0, 30, 0, 20));
    const Engine::ScreenInfo& s = runner.engine().screen();
    // The insets are left, top, right, bottom, and the rectangle's y counts up from the bottom
    // edge: y is 20 and the height is 780 - 30 - 20 = 730.
    EXPECT_EQ(s.safeArea, (Rect{0, 20, 360, 730}));
    EXPECT_EQ(s.orientation, DeviceOrientation::Portrait);
    EXPECT_EQ(Engine::ScreenInfo::of(1280, 720).orientation, DeviceOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace hm

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/HeadlessRunner.h"
#include "app/frontend/Screenshot.h"

namespace hm {
namespace {

// The local advert as a player sees it: a dark panel over the whole screen, the countdown and a light
// skip button, drawn by the same path as the window.
TEST(AdvertPlayerPicture, CoversTheScreenWithACountdownAndASkipButton) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("advert_picture_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Log log;
    log.setStderr(false);
    HeadlessRunner runner(DateTime::fromCivil(2026, 3, 1, 9), log, 7);
    ASSERT_TRUE(runner.boot(dir / "save"));
    runner.frame(1.0 / 60);
    LocalAdvertService& adverts = runner.services().adverts();
    adverts.initialize("1", false);
    adverts.show("video");
    runner.frame(1.0 / 60);
    const std::string path = (dir / "advert.png").string();
    ASSERT_TRUE(writeScreenshot(runner.engine(), runner.sprites(), "ja", path));

    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    auto at = [&](int x, int y) {
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return SDL_Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    };
    auto brightness = [&](SDL_Color c) { return (int(c.r) + c.g + c.b) / 3; };
    // Corners: the backdrop, dark whatever the screen below.
    EXPECT_LT(brightness(at(5, 5)), 40);
    EXPECT_LT(brightness(at(s->w - 5, s->h - 5)), 40);
    // The shipped player (content/scenes/advert.yaml): a panel of 460 x 640 interface units in the middle,
    // the skip button at its foot (268 units below the centre) is light.
    const float scale = float(s->w) / 540.0f;
    EXPECT_GT(brightness(at(s->w / 2 - int(70 * scale), s->h / 2 + int(268 * scale))), 150);
    // The seconds left, 152 units below the centre: some pixels of the number are light.
    int light = 0;
    for (int x = s->w / 2 - int(60 * scale); x < s->w / 2 + int(60 * scale); ++x)
        for (int y = s->h / 2 + int(122 * scale); y < s->h / 2 + int(182 * scale); ++y)
            if (brightness(at(x, y)) > 150) ++light;
    EXPECT_GT(light, 20);
    SDL_FreeSurface(s);
    runner.quit();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hm

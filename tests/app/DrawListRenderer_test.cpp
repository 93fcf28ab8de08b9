#include "app/frontend/DrawListRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/SpriteAddressLoader.h"
#include "support/ArtFolder.h"

namespace hm {
namespace {

struct RendererWorld {
    Log log;
    MemoryLog logged{log};
    SpriteAddressLoader sprites{std::filesystem::path(HOLLOWMERE_SOURCE_DIR) / "content/art", log};
    Fonts fonts;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<DrawListRenderer> renderer;
    RendererWorld() {
        log.setStderr(false);
        renderer = std::make_unique<DrawListRenderer>(sdl, sprites, fonts, log);
    }
    ~RendererWorld() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    static DrawList listOf(std::initializer_list<const char*> addresses) {
        DrawList list;
        list.width = list.height = 64;
        for (const char* a : addresses) {
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.sprite = a;
            item.rect = {0, 0, 64, 64};
            list.items.push_back(item);
        }
        return list;
    }
    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x]; }
};

// A frame that needs several new pictures decodes them side by side; what lands must be what one-by-one
// decoding draws, and a picture left undrawn is given back and comes again when drawn again.
TEST(DrawListRendererTest, PicturesDecodedTogetherDrawTheSameAndAreReleasedWhenUnused) {
    const auto addresses = {"bg/main.png", "ui/orb.png", "wood/wood3.png", "ui/panel.png", "creatures/12.png"};
    std::vector<Uint32> oneByOne;
    {
        RendererWorld w;
        for (const char* a : addresses) {
            w.renderer->draw(RendererWorld::listOf({a}));
            oneByOne.push_back(w.pixel(32, 32));
        }
    }
    RendererWorld w;
    w.renderer->draw(RendererWorld::listOf(addresses));
    EXPECT_EQ(w.renderer->picturesHeld(), 5);
    // Drawn last, the creature covers the rest: its pixel as drawn alone.
    EXPECT_EQ(w.pixel(32, 32), oneByOne.back());
    for (int i = 0; i < 200; ++i) w.renderer->draw(RendererWorld::listOf({"ui/orb.png"}));
    EXPECT_EQ(w.renderer->picturesHeld(), 1);
    w.renderer->draw(RendererWorld::listOf({"bg/main.png", "ui/panel.png", "missing/none.png"}));
    EXPECT_EQ(w.pixel(32, 32), oneByOne[3]);
    // The orb of the frame before is still held, and the missing picture is held as nothing, not retried each frame.
    EXPECT_EQ(w.renderer->picturesHeld(), 4);
}

// Pictures decoded ahead (while the first step runs) draw as those decoded by the frame; of them only
// what that frame draws is kept, and a picture that cannot be read is reported as ever.
TEST(DrawListRendererTest, PicturesDecodedAheadDrawTheSameAndOnlyThoseDrawnAreKept) {
    Uint32 expected = 0;
    {
        RendererWorld w;
        w.renderer->draw(RendererWorld::listOf({"bg/main.png", "ui/orb.png"}));
        expected = w.pixel(32, 32);
    }
    RendererWorld w;
    // The missing picture has no header to read, so nothing is decoded for it.
    EXPECT_EQ(w.renderer->decodeAhead({"bg/main.png", "ui/orb.png", "wood/wood3.png", "ui/orb.png", "missing/none.png"}), 3);
    EXPECT_EQ(w.renderer->picturesHeld(), 0);
    w.renderer->draw(RendererWorld::listOf({"bg/main.png", "ui/orb.png", "missing/none.png"}));
    EXPECT_EQ(w.pixel(32, 32), expected);
    EXPECT_EQ(w.renderer->picturesHeld(), 3);  // the missing one held as nothing; wood3 given back
    EXPECT_EQ(w.logged.count(LogLevel::Warning), 1);
    // Held already, nothing is decoded again.
    EXPECT_EQ(w.renderer->decodeAhead({"bg/main.png"}), 0);
}

// A picture without alpha may be copied rather than blended where that gives the same pixels; faded,
// turned, flipped or scaled it must still land as blending draws it (a copy would cover the background).
TEST(DrawListRendererTest, APictureWithoutAlphaDrawsAsBlendingDrawsItHoweverShown) {
    struct Case {
        const char* name;
        float alpha, rotation;
        bool flip;
        SDL_FRect rect;
    };
    const Case cases[] = {
        {"whole at its size", 1, 0, false, {0, 0, 540, 960}},
        {"faded", 0.5f, 0, false, {0, 0, 540, 960}},
        {"turned", 1, 20, false, {60, 100, 400, 700}},
        {"flipped", 1, 0, true, {0, 0, 540, 960}},
        {"scaled", 1, 0, false, {10, 20, 270, 480}},
    };
    Log log;
    log.setStderr(false);
    SpriteAddressLoader sprites{std::filesystem::path(HOLLOWMERE_SOURCE_DIR) / "content/art", log};
    SDL_Surface* picture = IMG_Load((std::filesystem::path(HOLLOWMERE_SOURCE_DIR) / "content/art/bg/main.png").string().c_str());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->format->Amask, 0u) << "the shipped background is expected without alpha";
    Fonts fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto surface = [] { return SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888); };
        SDL_Surface* drawn = surface();
        SDL_Surface* blended = surface();
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(drawn);
        {
            DrawListRenderer renderer(sdl, sprites, fonts, log);
            DrawList list;
            list.width = 540;
            list.height = 960;
            list.clearColor = {0.2f, 0.4f, 0.6f, 1};
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.sprite = "bg/main.png";
            item.rect = {c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            item.color = {1, 1, 1, c.alpha};
            item.rotation = c.rotation;
            item.flipX = c.flip;
            list.items.push_back(item);
            renderer.draw(list);
        }
        SDL_DestroyRenderer(sdl);
        // The same, always blended, straight through SDL.
        SDL_Renderer* reference = SDL_CreateSoftwareRenderer(blended);
        SDL_SetRenderDrawColor(reference, 51, 102, 153, 255);
        SDL_RenderClear(reference);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(reference, picture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, Uint8(std::lround(c.alpha * 255)));
        const SDL_Rect whole{0, 0, picture->w, picture->h};
        SDL_RenderCopyExF(reference, texture, &whole, &c.rect, -c.rotation, nullptr, c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(reference);
        EXPECT_EQ(std::memcmp(drawn->pixels, blended->pixels, size_t(drawn->pitch) * drawn->h), 0);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(blended);
    }
    SDL_FreeSurface(picture);
}

// A picture whose header says it is larger than the game draws is never decoded, ahead or when drawn:
// decoding a 30000 × 30000 background took the whole machine's memory at every start.
TEST(DrawListRendererTest, APictureLargerThanTheGameDrawsIsNeverDecoded) {
    test::ArtFolder art;
    art.addPicture("bg/main.png", 30000, 30000);
    Log log;
    log.setStderr(false);
    MemoryLog logged(log);
    SpriteAddressLoader sprites(art.root, log);
    Fonts fonts;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        DrawListRenderer renderer(sdl, sprites, fonts, log);
        EXPECT_EQ(renderer.decodeAhead({"bg/main.png"}), 0);
        renderer.draw(RendererWorld::listOf({"bg/main.png", "bg/main.png"}));
        renderer.draw(RendererWorld::listOf({"bg/main.png"}));
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    const std::string said = "sprite \"bg/main.png\": " + (art.root / "bg/main.png").string() +
                             " is 30000 x 30000 pixels; the game draws pictures of at most 4096 pixels a side";
    EXPECT_TRUE(logged.contains(said, LogLevel::Warning));
    for (const LogEntry& e : logged.entries()) EXPECT_EQ(e.text.find("cannot be read"), std::string::npos) << e.text;
}

}  // namespace
}  // namespace hm

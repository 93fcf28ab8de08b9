#include "app/frontend/DrawListRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app/frontend/FrontEnd.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "support/ArtFolder.h"
#include "support/ShippedGame.h"

namespace hm {
namespace {

struct RendererWorld {
    Log log;
    MemoryLog logged{log};
    SpriteAddressLoader sprites{std::filesystem::path(HOLLOWMERE_SOURCE_DIR) / "content/art", log};
    Fonts fonts;
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<DrawListRenderer> renderer;
    explicit RendererWorld(int width = 64, int height = 64)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)) {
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
// turned, flipped or scaled up it must still land as blending draws it (a copy would cover the background).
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
        {"turned", 1, 20, false, {0, 0, 540, 960}},
        {"flipped", 1, 0, true, {0, 0, 540, 960}},
        {"scaled up", 1, 0, false, {-270, -480, 1080, 1920}},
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

// A picture is held at the size it is drawn, not the file's: the background drawn at half size takes a
// quarter of the memory and looks like the whole picture brought down; drawn larger later, or in part,
// it is decoded again at the size needed.
TEST(DrawListRendererTest, APictureIsHeldAtTheSizeItIsDrawn) {
    RendererWorld w(540, 960);
    auto at = [](const char* address, Rect rect, Rect uv = {0, 0, 1, 1}) {
        DrawList list;
        list.width = 540, list.height = 960;
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.sprite = address;
        item.rect = rect;
        item.uv = uv;
        list.items.push_back(item);
        return list;
    };
    const long long full = 540LL * 960 * 4;
    w.renderer->draw(at("bg/main.png", {0, 0, 270, 480}));
    EXPECT_EQ(w.renderer->textureBytes(false), full / 4);
    // The top left of the picture, brought down: near the file's own top left pixels.
    SDL_Surface* file = IMG_Load((std::filesystem::path(HOLLOWMERE_SOURCE_DIR) / "content/art/bg/main.png").string().c_str());
    ASSERT_TRUE(file);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 fileAt = static_cast<const Uint32*>(argb->pixels)[(200 * 2) * (argb->pitch / 4) + 100 * 2];
    const Uint32 drawn = w.pixel(100, 200);
    for (int shift : {0, 8, 16})
        EXPECT_NEAR(int((drawn >> shift) & 0xff), int((fileAt >> shift) & 0xff), 24) << shift;
    SDL_FreeSurface(argb);
    SDL_FreeSurface(file);
    w.renderer->draw(at("bg/main.png", {0, 0, 540, 960}));
    EXPECT_EQ(w.renderer->textureBytes(false), full);
    w.renderer->draw(at("bg/main.png", {0, 0, 100, 100}));
    EXPECT_EQ(w.renderer->textureBytes(false), full) << "held larger, it is not decoded again to shrink";
    w.renderer->forgetCanvas();
    RendererWorld part(540, 960);
    part.renderer->draw(at("bg/main.png", {0, 0, 270, 480}));
    part.renderer->draw(at("bg/main.png", {0, 0, 270, 480}, {0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(part.renderer->textureBytes(false), full);
}

// The canvas keeps the frame on show: a frame that draws the same draws nothing, one where a little
// changed draws again only where it changed (where an item was and where it is), and the picture is
// always what drawing that frame whole gives. Frames of the shipped main screen (the tree fading, seeds
// falling), then one of them with a seed moved, a caption changed and an item gone.
TEST(DrawListRendererTest, AFrameRedrawsOnlyWhereItChangedAndLandsAsAWholeDraw) {
    test::ShippedGame game;
    game.launch(DateTime::fromCivil(2026, 1, 1, 9), 3);
    std::string error;
    auto fe = FrontEnd::offscreen(game.engine(), game.runner->sprites(), 540, 960, error);
    ASSERT_TRUE(fe) << error;
    std::vector<DrawList> frames;
    for (int i = 1; i <= 240; ++i) {
        game.frames(1, 1.0 / 60);
        fe->drawFrame();
        if (i % 60 == 0) frames.push_back(fe->lastDrawn());
    }
    DrawList base = frames.back();
    GameObject* seed = game.engine().findWithTag("shoku");
    ASSERT_TRUE(seed) << "no seed four seconds into a new game";
    auto sprite = std::find_if(base.items.begin(), base.items.end(), [&](auto& i) { return i.path.rfind(seed->path(), 0) == 0; });
    auto text = std::find_if(base.items.begin(), base.items.end(), [](auto& i) { return i.kind == DrawItem::Kind::Text && i.text; });
    ASSERT_TRUE(sprite != base.items.end() && text != base.items.end());
    DrawList moved = base, reworded = base, fewer = base;
    moved.items[size_t(sprite - base.items.begin())].rect.x += 37;
    auto block = std::make_shared<TextBlock>(*text->text);
    block->lines.front().runs.front().text += "9";
    reworded.items[size_t(text - base.items.begin())].text = block;
    fewer.items.erase(fewer.items.begin() + (sprite - base.items.begin()));
    struct Step {
        const char* name;
        const DrawList& list;
        bool partly;  // only a part of the screen is drawn again
    };
    const Step steps[] = {{"first", frames[0], false}, {"a second later", frames[1], false}, {"later", frames[2], false},
                          {"base", base, false},       {"a seed moved", moved, true},        {"moved back", base, true},
                          {"a caption", reworded, true}, {"caption back", base, true}, {"an item gone", fewer, true},       {"first again", frames[0], false}};
    RendererWorld kept(540, 960);
    const long long whole = 540LL * 960;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(kept.renderer->draw(step.list));
        if (step.partly) {
            EXPECT_GT(kept.renderer->pixelsRedrawn(), 0);
            EXPECT_LT(kept.renderer->pixelsRedrawn(), whole / 2) << kept.renderer->pixelsRedrawn();
        }
        // Drawn again, it draws nothing.
        EXPECT_FALSE(kept.renderer->draw(step.list));
        EXPECT_EQ(kept.renderer->pixelsRedrawn(), 0);
        RendererWorld fresh(540, 960);
        fresh.renderer->draw(step.list);
        EXPECT_EQ(fresh.renderer->pixelsRedrawn(), whole);
        int unlike = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) unlike += kept.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(unlike, 0);
    }
    // The window's front end shows a frame that draws the same without drawing it again.
    fe->drawFrame();
    EXPECT_FALSE(fe->frameChanged());
}

}  // namespace
}  // namespace hm

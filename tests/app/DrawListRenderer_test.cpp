#include "app/frontend/DrawListRenderer.h"

#include <gtest/gtest.h>

#include "platform/SpriteAddressLoader.h"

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

}  // namespace
}  // namespace hm

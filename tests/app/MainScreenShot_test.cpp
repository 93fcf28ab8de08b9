// The authored main screen drawn offscreen after two seconds of a first start: the tree fills its
// place, the first seed lies in the meadow and the Japanese captions and numbers are drawn. The
// places come from what the frame drew, the pixels from the picture it became.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HeadlessRunner.h"
#include "app/Language.h"
#include "app/frontend/FrontEnd.h"
#include "data/MasterDataImporter.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "state/TempFolder.h"

namespace hm {
namespace {

struct Pixels {
    SDL_Surface* s = nullptr;
    explicit Pixels(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Pixels() {
        if (s) SDL_FreeSurface(s);
    }
    SDL_Color at(int x, int y) const {
        const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
};

SDL_Rect inside(const Rect& r, int w, int h) {
    const int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    const int x1 = std::min(w, int(r.x + r.width)), y1 = std::min(h, int(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Pixels of the box where the shot differs clearly from the bare background picture.
int unlikeBackground(const Pixels& shot, const Pixels& bg, SDL_Rect box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const SDL_Color a = shot.at(x, y), b = bg.at(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90) ++n;
        }
    return n;
}

// Light pixels: the captions and numbers are white or cream on the dark strips.
int light(const Pixels& shot, SDL_Rect box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const SDL_Color c = shot.at(x, y);
            if (c.r + c.g + c.b > 600) ++n;
        }
    return n;
}

TEST(MainScreenShotTest, AFirstStartShowsTheTreeASeedAndTheJapaneseLabels) {
    Log log;
    log.setStderr(false);
    MemoryLog logged{log};
    test::TempFolder saves;
    const DateTime start = DateTime::fromCivil(2026, 1, 1);
    HeadlessRunner runner(start, log, uint64_t(start.ticks));
    ASSERT_TRUE(runner.boot(saves.path(), "main"));
    ASSERT_TRUE(runner.hasMainScene());
    EXPECT_EQ(applyLanguage(runner.engine(), std::nullopt), "ja");
    for (int i = 1; i <= 120; ++i) runner.frameAt(i, 1.0 / 60);
    const std::vector<GameObject*> seeds = runner.engine().findAllWithTag("shoku");
    ASSERT_FALSE(seeds.empty()) << "no seed two seconds into a new game";
    // A growing seed tapped shows its time under its caption, which are checked with the other labels.
    GameObject* growing = nullptr;
    for (GameObject* seed : seeds)
        if (!seed->getComponent<ParameterContainer>()->getBool("TimeUP")) growing = seed;
    ASSERT_NE(growing, nullptr);
    runner.engine().click(*growing);
    runner.frameAt(121, 1.0 / 60);

    std::string error;
    auto fe = FrontEnd::offscreen(runner.engine(), runner.sprites(), 540, 960, error);
    ASSERT_TRUE(fe) << error;
    fe->fonts().setLanguage("ja");
    fe->drawFrame();
    const std::string file = (saves.path() / "shot.png").string();
    ASSERT_TRUE(fe->savePng(file));
    const DrawList& drawn = fe->lastDrawn();
    Pixels shot(file);
    Pixels bg((runner.sprites().artRoot() / "bg/main.png").string());
    ASSERT_TRUE(shot.s && bg.s);
    ASSERT_EQ(shot.s->w, 540);
    ASSERT_EQ(shot.s->h, 960);

    // The tree's picture: wide and tall on the screen, and there in the pixels.
    Scene& main = *runner.engine().findScene("main");
    GameObject* tree = main.findByPath("/Tree");
    ASSERT_EQ(tree->children().size(), 1u);
    auto treeItems = drawn.itemsOf(tree->children()[0]->path());
    ASSERT_EQ(treeItems.size(), 1u);
    const Rect t = treeItems[0]->rect;
    EXPECT_GE(t.width, 300) << "the tree is too small for its place";
    EXPECT_LE(t.x + t.width, 540.5f);
    EXPECT_GE(t.x, -0.5f);
    EXPECT_GT(t.y, 170) << "the tree runs under the top strip";
    EXPECT_GT(unlikeBackground(shot, bg, inside(t, 540, 960)), int(t.width * t.height * 0.04));

    // Every seed: in the world part of the screen, and drawn over the meadow.
    for (GameObject* seed : seeds) {
        auto items = drawn.itemsOf(seed->path());
        ASSERT_FALSE(items.empty()) << seed->path();
        const Rect r = items.back()->rect;
        EXPECT_GT(r.y, 170);
        EXPECT_LT(r.y + r.height, 960 - 78 + 2) << "a seed under the bottom strip";
        EXPECT_GT(unlikeBackground(shot, bg, inside(r, 540, 960)), int(r.width * r.height * 0.1)) << seed->path();
    }

    // The captions show their UI rows in Japanese, the numbers their values, and each is drawn.
    auto* registry = runner.engine().findScene("system")->findByPath("/Importer")->getComponent<MasterDataImporter>();
    auto& values = *runner.engine().findScene("system")->findByPath("/Containers/Object")->getComponent<ParameterContainer>();
    struct Label {
        const char* path;
        std::string text;
    };
    const Label labels[] = {
        {"/UI/Top/LevelCaption", registry->GetUI(1)->Ja()},
        {"/UI/Top/HpCaption", registry->GetUI(2)->Ja()},
        {"/UI/Top/OrbsCaption", registry->GetUI(3)->Ja()},
        {"/UI/Top/PriceCaption", registry->GetUI(4)->Ja()},
        {"/UI/Bottom/Hint", registry->GetUI(18)->Ja()},
        {"/UI/Bottom/SeedTimeCaption", registry->GetUI(95)->Ja()},
        {"/UI/SeedTime", main.findByPath("/UI/SeedTime")->getComponent<RichText>()->text},
        {"/UI/Top/Level", std::to_string(values.getInt("WoodsLevel"))},
        {"/UI/Top/Hp", std::to_string(values.getInt("woodHP"))},
        {"/UI/Top/HpMax", "/" + std::to_string(values.getInt("WoodNextValue"))},
        {"/UI/Top/Orbs", std::to_string(values.getInt("Reisyu"))},
        {"/UI/Top/Price", std::to_string(values.getInt("SpritPrice"))},
    };
    EXPECT_GT(values.getInt("SpritPrice"), 0);
    std::vector<Rect> boxes;
    for (const Label& l : labels) {
        GameObject* o = main.findByPath(l.path);
        ASSERT_NE(o, nullptr) << l.path;
        EXPECT_FALSE(l.text.empty()) << l.path;
        EXPECT_EQ(o->getComponent<RichText>()->text, l.text) << l.path;
        auto items = drawn.itemsOf(o->path());
        ASSERT_EQ(items.size(), 1u) << l.path;
        ASSERT_TRUE(items[0]->text) << l.path;
        // The laid-out lines, where the glyphs actually went.
        Rect ink{};
        bool first = true;
        for (auto& line : items[0]->text->lines) {
            const Rect r{line.x, line.y, line.width, line.height};
            if (first) ink = r, first = false;
            const float x0 = std::min(ink.x, r.x), y0 = std::min(ink.y, r.y);
            const float x1 = std::max(ink.x + ink.width, r.x + r.width), y1 = std::max(ink.y + ink.height, r.y + r.height);
            ink = {x0, y0, x1 - x0, y1 - y0};
        }
        ASSERT_FALSE(first) << l.path << " laid out nothing";
        EXPECT_GE(light(shot, inside(items[0]->rect, 540, 960)), 25) << l.path << " is not drawn";
        // Inside the screen, and clear of every label before it.
        EXPECT_GE(ink.x, -0.5f) << l.path;
        EXPECT_LE(ink.x + ink.width, 540.5f) << l.path;
        for (const Rect& b : boxes) {
            const bool apart = ink.x + ink.width <= b.x + 1 || b.x + b.width <= ink.x + 1 || ink.y + ink.height <= b.y + 1 ||
                               b.y + b.height <= ink.y + 1;
            EXPECT_TRUE(apart) << l.path << " overlaps another label";
        }
        boxes.push_back(ink);
    }
    for (auto& e : logged.entries()) EXPECT_EQ(e.text.find("glyph"), std::string::npos) << e.text;
}

}  // namespace
}  // namespace hm

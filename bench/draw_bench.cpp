// What a frame of the window costs, unthrottled: the shipped main screen at level 10 with everything
// collected, three hours on (the meadow full of seeds), stepped and drawn by the window's own front end
// onto a software picture of the window's size, turn about with the floor program's frame (clear, one
// line of Japanese text, no more) on the same kind of renderer. Both are timed in one run, so the
// ratio holds on a noisy machine. range(0) = 1: the player taps the tree every frame (a busy frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "app/Language.h"
#include "app/frontend/FrontEnd.h"
#include "app/frontend/SdlLibraries.h"
#include "platform/params/ParameterContainer.h"

namespace hm {
namespace {

using Clock = std::chrono::steady_clock;

// The floor's frame: a cleared picture and one line of text, its texture made once as the floor program does.
struct FloorFrame {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* text = nullptr;
    SDL_FRect at{40, 460, 0, 0};
    FloorFrame(Fonts& fonts, int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (TTF_Font* font = fonts.font(28, false, false))
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, "霊樹をタップして育てよう", SDL_Color{255, 255, 255, 255})) {
                text = SDL_CreateTextureFromSurface(renderer, s);
                at.w = float(s->w);
                at.h = float(s->h);
                SDL_FreeSurface(s);
            }
    }
    ~FloorFrame() {
        if (text) SDL_DestroyTexture(text);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer, 30, 30, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopyF(renderer, text, nullptr, &at);
        SDL_RenderPresent(renderer);
    }
};

void BM_FrameAgainstFloor(benchmark::State& state) {
    const bool busy = state.range(0) == 1;
    Log log;
    log.setStderr(false);
    const auto saves = std::filesystem::temp_directory_path() / ("hm-draw-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    DateTime now = DateTime::fromCivil(2026, 1, 1, 9);
    auto runner = std::make_unique<HeadlessRunner>(now, log, 7);
    if (!runner->boot(saves, "main")) {
        state.SkipWithError("the shipped content does not boot");
        return;
    }
    auto container = [&](const char* name) -> ParameterContainer& {
        return *runner->engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    };
    container("Scene").setInt("TutorialStep", 31);
    container("Object").setInt("WoodsLevel", 10);
    for (int id = 1; id <= 48; ++id) {
        container("Zukan").setBool("Item" + std::to_string(id), true);
        container("Tentacle").setInt("Item" + std::to_string(id), 5);
    }
    runner->quit();
    runner = std::make_unique<HeadlessRunner>(now, log, 7);
    if (!runner->boot(saves, "main")) {
        state.SkipWithError("the full save does not boot");
        return;
    }
    applyLanguage(runner->engine(), std::string("ja"));
    std::string error;
    auto fe = FrontEnd::offscreen(runner->engine(), runner->sprites(), 540, 960, error);
    if (!fe) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Three hours on, a minute at a time: the meadow fills with seeds.
    for (int i = 0; i < 180; ++i) runner->frame(60);
    for (int i = 0; i < 60; ++i) {
        runner->frame(1.0 / 60);
        fe->drawFrame();
    }
    GameObject* tree = runner->engine().findScene("main")->findByPath("/Tree");
    FloorFrame floor(fe->fonts(), 540, 960);
    double gameSeconds = 0, floorSeconds = 0, stepSeconds = 0, redrawn = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (busy && tree) runner->engine().click(*tree);
        runner->frame(1.0 / 60);
        auto tStep = Clock::now();
        fe->drawFrame();
        auto t1 = Clock::now();
        stepSeconds += std::chrono::duration<double>(tStep - t0).count();
        redrawn += double(fe->pixelsRedrawn());
        floor.draw();
        auto t2 = Clock::now();
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["step_us"] = benchmark::Counter(stepSeconds * 1e6 / double(state.iterations()));
    state.counters["redrawn"] = benchmark::Counter(redrawn / double(state.iterations()) / (540.0 * 960.0));
    state.counters["items"] = double(fe->lastDrawn().items.size());
    state.counters["game_us"] = benchmark::Counter(gameSeconds * 1e6 / double(state.iterations()));
    state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6 / double(state.iterations()));
    state.counters["game/floor"] = benchmark::Counter(gameSeconds / floorSeconds);
    fe.reset();
    runner->quit();
    runner.reset();
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_FrameAgainstFloor)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm

// The game as a WebAssembly module: the page (src/app/web/hollowmere.js) starts it, then once per
// animation frame steps it with the time and reads the frame's draw list, and passes pointer presses,
// moves and releases on. Text is measured by the canvas, and sound played by the page's Web Audio,
// through the page's "hm" imports.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "app/Language.h"
#include "app/web/module/BrowserSound.h"
#include "glue/BackTarget.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/DrawListJson.h"
#include "platform/draw/TextMeasurer.h"

#define HM_IMPORT(name) __attribute__((import_module("hm"), import_name(#name)))
#define HM_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" {
HM_IMPORT(measure_text) float hm_measure_text(const char* utf8, int length, float pixelSize, int bold);
}

namespace hm {

void setBundledLineBreaks(const nlohmann::json& breaks);

namespace {

// Where the page puts the line breaks the desktop worked out for the content's texts.
constexpr const char* kBreaksFile = "/bundle/breaks.json";

class CanvasTextMeasurer final : public TextMeasurer {
public:
    float width(std::string_view utf8, float pixelSize, bool bold) override {
        return hm_measure_text(utf8.data(), int(utf8.size()), pixelSize, bold ? 1 : 0);
    }
    // The desktop's line height for the same faces (Noto Sans CJK's ascent and descent).
    float lineHeight(float pixelSize) override { return pixelSize * 1.45f; }
};

// Everything one page keeps while the game runs.
struct WebGame {
    Log log;
    ManualClock clock;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<BrowserSound> sound;  // after the session: it goes first
    CanvasTextMeasurer measurer;
    std::unique_ptr<DrawListBuilder> builder;
    std::unique_ptr<PointerInput> pointer;
    DrawList list;
    std::string frameJson;
    bool frameChanged = true;  // the last frame's list differs from the one before
    std::string language;
    bool quit = false;
};

WebGame* game = nullptr;

bool sameText(const std::shared_ptr<const TextBlock>& a, const std::shared_ptr<const TextBlock>& b) {
    if (a == b) return true;
    if (!a || !b || a->lines.size() != b->lines.size()) return false;
    for (size_t i = 0; i < a->lines.size(); ++i) {
        const TextLine &x = a->lines[i], &y = b->lines[i];
        if (x.x != y.x || x.y != y.y || x.width != y.width || x.height != y.height || x.runs.size() != y.runs.size())
            return false;
        for (size_t r = 0; r < x.runs.size(); ++r)
            if (x.runs[r].text != y.runs[r].text || !(x.runs[r].style == y.runs[r].style) || x.runs[r].x != y.runs[r].x ||
                x.runs[r].width != y.runs[r].width)
                return false;
    }
    return true;
}

// Whether two lists draw the same and tap the same: all that their JSON holds, compared without
// writing it.
bool sameList(const DrawList& a, const DrawList& b) {
    if (a.width != b.width || a.height != b.height || !(a.clearColor == b.clearColor) ||
        a.items.size() != b.items.size() || a.hitAreas.size() != b.hitAreas.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i) {
        const DrawItem &x = a.items[i], &y = b.items[i];
        if (x.kind != y.kind || !(x.rect == y.rect) || x.sprite != y.sprite || !(x.uv == y.uv) || !(x.color == y.color) ||
            x.flipX != y.flipX || x.flipY != y.flipY || x.rotation != y.rotation || x.clipped != y.clipped ||
            (x.clipped && !(x.clip == y.clip)) || x.path != y.path || !sameText(x.text, y.text))
            return false;
    }
    for (size_t i = 0; i < a.hitAreas.size(); ++i) {
        const HitArea &x = a.hitAreas[i], &y = b.hitAreas[i];
        if (!(x.rect == y.rect) || x.object.owner_before(y.object) || y.object.owner_before(x.object) || x.object.expired())
            return false;
    }
    return true;
}

DateTime fromUnixMilliseconds(double ms) { return DateTime::fromUnixNanoseconds(int64_t(ms) * 1000000); }

}  // namespace
}  // namespace hm

using namespace hm;

// Room for the page to write a string into before it passes it on.
HM_EXPORT(hm_alloc) char* hm_alloc(int size) { return static_cast<char*>(std::malloc(size_t(size) + 1)); }
HM_EXPORT(hm_free) void hm_free(char* p) { std::free(p); }

// Starts the game at the page's time (milliseconds since 1970) on a screen of width × height pixels
// losing left/top/right/bottom to the safe area; language is "ja", "zh", "en" or empty (the player's
// setting, or else browserLanguage, the one the browser's own languages name). The save is kept under saveFolder in the browser's storage. 0 when it started; 1 when the
// system scene could not be loaded (the log, on the console, says why).
HM_EXPORT(hm_start)
int hm_start(double nowMs, int width, int height, int left, int top, int right, int bottom, const char* language,
             const char* saveFolder, const char* browserLanguage) {
    if (game) return 0;
    game = new WebGame();
    logTo(game->log, std::cerr);
    {
        std::ifstream in(kBreaksFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const nlohmann::json breaks = nlohmann::json::parse(text.str(), nullptr, false);
        if (!in || breaks.is_discarded()) game->log.warning(std::string(kBreaksFile) + ": no line breaks from the bundle; "
                                                            "lines break by the simple rules");
        else setBundledLineBreaks(breaks);
    }
    game->clock.set(fromUnixMilliseconds(nowMs));
    game->session = std::make_unique<GameSession>(game->clock, uint64_t(nowMs), game->log, ContentFolder("/content"));
    Engine& engine = game->session->engine();
    engine.setScreen(Engine::ScreenInfo::of(width, height, left, top, right, bottom));
    // Before the scenes, so the main screen's music is asked of it.
    game->sound = std::make_unique<BrowserSound>(engine);
    if (!game->session->boot(saveFolder)) return 1;
    game->sound->applyVolumes();
    std::optional<std::string> chosen;
    if (language && *language) chosen = language;
    else if (game->session->settings().language.empty() && browserLanguage && *browserLanguage)
        chosen = browserLanguage;
    game->language = game->session->setLanguage(chosen);
    game->builder = std::make_unique<DrawListBuilder>(&game->session->sprites(), game->measurer);
    game->pointer = std::make_unique<PointerInput>(engine);
    return 0;
}

HM_EXPORT(hm_resize) void hm_resize(int width, int height, int left, int top, int right, int bottom) {
    if (game) game->session->engine().setScreen(Engine::ScreenInfo::of(width, height, left, top, right, bottom));
}

// One frame: the clock to the page's time, the game stepped by seconds, the frame laid out. Answers the
// frame's draw list as JSON (valid until the next frame), its length in hm_frame_length().
HM_EXPORT(hm_frame) const char* hm_frame(double nowMs, double seconds) {
    if (!game || !game->builder) return "";
    if (game->quit) {
        game->frameChanged = false;
        return game->frameJson.c_str();
    }
    game->clock.set(fromUnixMilliseconds(nowMs));
    game->session->engine().step(seconds);
    game->sound->applyVolumes();
    game->builder->setLanguage(game->language);
    DrawList list = game->builder->build(game->session->engine());
    // The canvas draws a colour in steps of 1/255: an item's colour that moved less than a step from
    // the one last drawn (a fade settling, a value wavering in its last digits) keeps that one, so a
    // frame with only such changes is the same frame; a fade still moves a step at a time.
    if (list.items.size() == game->list.items.size()) {
        constexpr float kStep = 1.0f / 255.0f;
        for (size_t i = 0; i < list.items.size(); ++i) {
            Color& c = list.items[i].color;
            const Color& was = game->list.items[i].color;
            if (std::abs(c.r - was.r) < kStep && std::abs(c.g - was.g) < kStep && std::abs(c.b - was.b) < kStep &&
                std::abs(c.a - was.a) < kStep)
                c = was;
        }
    }
    // The JSON is written only for a frame that differs from the last (most frames of a still screen
    // do not).
    game->frameChanged = game->frameJson.empty() || !sameList(list, game->list);
    game->list = std::move(list);
    if (game->frameChanged)
        game->frameJson = drawListToJson(game->list).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return game->frameJson.c_str();
}
// Whether the last frame's draw list differs from the one before: a page need not read nor draw a
// frame that shows what is already on the screen.
HM_EXPORT(hm_frame_changed) int hm_frame_changed() { return game && game->frameChanged ? 1 : 0; }
HM_EXPORT(hm_frame_length) int hm_frame_length() { return game ? int(game->frameJson.size()) : 0; }

// A pointer at a pixel of the last frame: 0 pressed, 1 moved while down, 2 released, 3 taken away
// without a release (the browser cancelled it). A release answers 1 when it tapped an object.
HM_EXPORT(hm_pointer) int hm_pointer(int what, float x, float y) {
    if (!game || !game->pointer || game->quit) return 0;
    const Vector2 at{x, y};
    if (what == 0) game->pointer->press(game->list, at);
    else if (what == 1) game->pointer->move(game->list, at);
    else if (what == 3) game->pointer->cancel();
    else return game->pointer->release(game->list, at) ? 1 : 0;
    return 0;
}

// The language in force (the player may change it in the settings), for the page's fonts.
HM_EXPORT(hm_language) const char* hm_language() {
    if (!game) return "";
    if (!game->quit) game->language = applyLanguage(game->session->engine(), std::nullopt);
    return game->language.c_str();
}

// The page went out of sight (another tab, another app) or came back, at nowMs: the game's pause and
// resume, as a phone's app gets them. Going out of sight saves, since a phone may discard a hidden tab
// without the page ever being told it goes away.
HM_EXPORT(hm_pause) void hm_pause(int paused, double nowMs) {
    if (!game || game->quit) return;
    game->clock.set(fromUnixMilliseconds(nowMs));
    game->session->engine().sendPause(paused != 0);
}

// The page is going away: the quit event, so the game saves as it does when the app closes. Once only;
// the last frame stays as it was.
HM_EXPORT(hm_quit) void hm_quit() {
    if (!game || game->quit) return;
    game->quit = true;
    game->session->quit();
}

// The save as the desktop's `save export` writes it, into `file` (the page's memory; the page offers
// it as a download). The game saves first, as going out of sight does, so the file holds the game as it
// stands. Answers "" when written, else why not (valid until the next call).
HM_EXPORT(hm_export_save) const char* hm_export_save(const char* file) {
    static std::string why;
    why.clear();
    if (!game || game->quit) return (why = "the game is not running").c_str();
    SaveStore& store = game->session->saveStore();
    game->session->engine().sendPause(true);
    game->session->engine().sendPause(false);
    if (!store.exportSave(store.path(), file, why) && why.empty()) why = "not exported";
    return why.c_str();
}

// A file the desktop's `save export` (or the page) wrote, in place of the save: checked as the desktop
// checks it, and nothing changes when it is refused. Once imported, this game stops without saving (it
// would write its own over the import): the page reloads and plays on from the import. Answers "" when
// imported, else why not.
HM_EXPORT(hm_import_save) const char* hm_import_save(const char* file) {
    static std::string why;
    why.clear();
    if (!game || game->quit) return (why = "the game is not running").c_str();
    if (!game->session->saveStore().importFrom(file, why)) {
        if (why.empty()) why = "not imported";
        return why.c_str();
    }
    game->quit = true;
    return why.c_str();
}

// How many milliseconds the game's clock stands ahead of the page's: more than 0 when the page's time
// (?now=) is earlier than the latest time the save has seen, and the game waits for it (its clock never
// runs back).
HM_EXPORT(hm_clock_ahead) double hm_clock_ahead() {
    if (!game) return 0;
    const TimeSpan ahead = game->session->engine().clock().utcNow() - game->clock.utcNow();
    return ahead.totalSeconds() * 1000.0;
}

// The back key (Escape, as in the window): the topmost page or panel that can be closed goes back.
// Answers 1 when something did.
HM_EXPORT(hm_back) int hm_back() {
    if (!game || game->quit) return 0;
    return pressBack(game->session->engine()) ? 1 : 0;
}

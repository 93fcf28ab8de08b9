/*
 * Draws one frame with a temporary offscreen front end and saves it as a PNG or as a JSON draw
 * list. Both writers hand a callback to one helper, which builds the front end, draws, runs the
 * callback while the front end still lives and returns its answer. The engine's capture and
 * measuring services are remembered first and put back at the end, on failure too.
 */
#include "app/frontend/Screenshot.h"

#include <fstream>
#include <functional>

#include "app/frontend/FrontEnd.h"
#include "platform/draw/DrawListJson.h"

namespace hm {

namespace {

// Draws the last frame offscreen and hands the front end to `use`. The picture's front end provides
// itself while it draws; whatever was provided before comes back.
bool withOffscreenFrame(Engine& engine, SpriteAddressLoader& sprites, const std::string& language,
                        const std::function<bool(FrontEnd&)>& use) {
    ScreenCapture* capture = engine.service<ScreenCapture>();
    TextMeasurer* measurer = engine.service<TextMeasurer>();
    bool done = false;
    {
        std::string error;
        auto fe = FrontEnd::offscreen(engine, sprites, engine.screen().width, engine.screen().height, error);
        if (!fe) engine.log().error(error);
        else {
            fe->fonts().setLanguage(language);
            fe->drawFrame();
            done = use(*fe);
        }
    }
    // The offscreen front end is already destroyed here, so these calls have the last word on what
    // the engine holds.
    engine.provide<ScreenCapture>(capture);
    engine.provide<TextMeasurer>(measurer);
    return done;
}

}  // namespace

bool writeScreenshot(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path) {
    return withOffscreenFrame(engine, sprites, language, [&](FrontEnd& fe) { return fe.savePng(path); });
}

bool writeDrawList(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path) {
    return withOffscreenFrame(engine, sprites, language, [&](FrontEnd& fe) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << drawListToJson(fe.lastDrawn()).dump() << "\n";
        // Closing flushes the buffer, so a write that fails late still shows in the state tested
        // below.
        out.close();
        if (!out) engine.log().error("cannot write the draw list " + path);
        return bool(out);
    });
}

}  // namespace hm

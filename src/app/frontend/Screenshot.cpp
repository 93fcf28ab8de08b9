#include "app/frontend/Screenshot.h"

#include "app/frontend/FrontEnd.h"

#include <fstream>

#include "platform/DrawListJson.h"

namespace hm {

bool writeScreenshot(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path) {
    // The picture's front end provides itself while it draws; whatever was provided before comes back.
    ScreenCapture* capture = engine.service<ScreenCapture>();
    TextMeasurer* measurer = engine.service<TextMeasurer>();
    bool written = false;
    {
        std::string error;
        auto fe = FrontEnd::offscreen(engine, sprites, engine.screen().width, engine.screen().height, error);
        if (!fe) engine.log().error(error);
        else {
            fe->fonts().setLanguage(language);
            fe->drawFrame();
            written = fe->savePng(path);
        }
    }
    engine.provide<ScreenCapture>(capture);
    engine.provide<TextMeasurer>(measurer);
    return written;
}

bool writeDrawList(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path) {
    std::string error;
    auto fe = FrontEnd::offscreen(engine, sprites, engine.screen().width, engine.screen().height, error);
    if (!fe) {
        engine.log().error(error);
        return false;
    }
    fe->fonts().setLanguage(language);
    fe->drawFrame();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << drawListToJson(fe->lastDrawn()).dump() << "\n";
    out.close();
    if (!out) engine.log().error("cannot write the draw list " + path);
    return bool(out);
}

}  // namespace hm

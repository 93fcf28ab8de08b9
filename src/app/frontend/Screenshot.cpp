#include "app/frontend/Screenshot.h"

#include "app/frontend/FrontEnd.h"

namespace hm {

bool writeScreenshot(Engine& engine, SpriteAddressLoader& sprites, const std::string& language, const std::string& path) {
    std::string error;
    auto fe = FrontEnd::offscreen(engine, sprites, engine.screen().width, engine.screen().height, error);
    if (!fe) {
        engine.log().error(error);
        return false;
    }
    fe->fonts().setLanguage(language);
    fe->drawFrame();
    return fe->savePng(path);
}

}  // namespace hm

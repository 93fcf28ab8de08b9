#include "app/frontend/GameWindow.h"

#include <ostream>

#include "app/GameClasses.h"
#include "app/Language.h"
#include "app/frontend/FrontEnd.h"
#include "platform/ContentFolder.h"
#include "platform/LocalAudioMixer.h"
#include "platform/LocalCameraEffects.h"
#include "platform/LocalServices.h"
#include "platform/SaveStore.h"
#include "platform/SceneLoader.h"
#include "state/SaveLayout.h"

namespace hm {

int runWindow(const WindowOptions& options, std::ostream& out, std::ostream& err) {
    // The log goes to the error stream, as the game's log always does.
    Log log;
    log.setStderr(false);
    log.addSink([&err](const LogEntry& e) {
        err << (e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "") << e.text << "\n";
    });
    SystemClock clock;
    SeededRandom random(uint64_t(clock.utcNow().ticks));
    ClassRegistry classes;
    registerGameClasses(classes);
    ContentFolder content;
    SpriteAddressLoader sprites(content.resolve("art"), log);
    Engine engine(clock, random, log);
    SaveStore store;
    declareSaveLayout(store);
    engine.provide<ContentFolder>(&content);
    engine.provide<SaveStore>(&store);
    engine.provide<SpriteAddressLoader>(&sprites);
    LocalCameraEffects effects(engine);
    LocalAudioMixer mixer;
    engine.provide<CameraEffects>(&effects);
    engine.provide<AudioMixer>(&mixer);
    LocalServices services(engine, content, log);
    engine.setSceneSource(SceneLoader(classes, content.resolve("scenes")).source());

    std::string error;
    auto fe = FrontEnd::openWindow(engine, sprites, options.width, options.height, error);
    if (!fe) {
        err << "hollowmere: " << error << "\n";
        return 1;
    }
    if (!fe->fonts().problem().empty()) {
        err << "hollowmere: " << fe->fonts().problem() << "\n";
        return 1;
    }
    const std::filesystem::path saveFolder = options.saveDir.empty() ? SaveStore::defaultFolder() : options.saveDir;
    store.open(saveFolder, clock, log);
    services.setDataFolder(saveFolder);
    // The window knows its size before anything awakes, so scenes fit the screen from their first frame.
    if (!engine.loadScene("system", LoadSceneMode::Additive)) {
        err << "hollowmere: the system scene cannot be loaded (see the lines above)\n";
        return 1;
    }
    if (!std::filesystem::exists(SceneLoader(classes, content.resolve("scenes")).fileFor(options.scene)) ||
        !engine.loadScene(options.scene, LoadSceneMode::Additive))
        log.warning("no screen \"" + options.scene + "\" to show");
    fe->fonts().setLanguage(applyLanguage(engine, options.language));

    // A scripted run says what its taps reached, so a test can see them arrive.
    if (options.tap) engine.clicked().subscribe([&](GameObject& o) { log.info("clicked " + o.path()); });
    long long frame = 0;
    fe->pace();
    while (fe->pumpEvents()) {
        engine.step(fe->pace());
        ++frame;
        const bool last = options.frames > 0 && frame >= options.frames;
        if (last && !options.screenshot.empty()) fe->captureScreenshot(options.screenshot);
        fe->drawFrame();
        if (options.tap && frame == options.tapFrame) {
            GameObject* target = fe->lastDrawn().hitTest(*options.tap);
            log.info("scripted tap at (" + std::to_string(int(options.tap->x)) + ", " + std::to_string(int(options.tap->y)) +
                     ") lands on " + (target ? target->path() : std::string("nothing")));
            fe->pushTap(*options.tap);
        }
        if (last) engine.quit();
    }
    engine.quit();
    out << "hollowmere: closed after " << frame << " frames; save in " << store.path().string() << "\n";
    return 0;
}

}  // namespace hm

#include "app/frontend/GameWindow.h"

#include <cstdlib>
#include <ostream>

#include "app/GameSession.h"
#include "app/LogFile.h"
#include "app/ScriptedTaps.h"
#include "app/frontend/FrontEnd.h"
#include "app/frontend/SdlSound.h"
#include "platform/basics/FreedPages.h"
#include "platform/basics/UserFolders.h"

namespace hm {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

int runWindow(const WindowOptions& options, std::ostream& out, std::ostream& err) {
    // With no display SDL would fall back to drawing offscreen: a game nobody sees, running and holding the
    // save. A driver asked for by name (SDL_VIDEODRIVER, e.g. kmsdrm, or offscreen for tests) is taken.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        err << "hollowmere: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "--headless runs the game without one\n";
        return 1;
    }
    // The log goes to the error stream, as the game's log always does.
    Log log;
    logTo(log, err, options.verbose);
    StartTrace noTrace;
    StartTrace& trace = options.trace ? *options.trace : noTrace;
    SystemClock clock;
    // A player's run also logs to a file for support; a save folder given by hand keeps it beside it.
    LogFile logFile;
    if (const auto folder = options.saveDir.empty() ? UserFolders::state() : options.saveDir; !folder.empty())
        logFile.open(folder, log, clock.utcNow().toIso());
    GameSession session(clock, uint64_t(clock.utcNow().ticks), log);
    Engine& engine = session.engine();
    if (options.traceStates) engine.setGraphTrace([&err](const std::string& line) { err << line << "\n"; });
    trace.mark("session made (classes, content, services)");

    // Without a face for the game's text there is nothing to play: say so before any window opens.
    if (const Fonts fonts; !fonts.problem().empty()) {
        err << "hollowmere: " << fonts.problem() << "\n";
        return 1;
    }
    std::string error;
    // The scene files are parsed while the window opens.
    auto fe = FrontEnd::openWindow(engine, session.sprites(), options.width, options.height, error,
                                   [&] { session.prefetchScenes(options.scene); }, options.fitToScreen);
    if (!fe) {
        err << "hollowmere: " << error << "\n";
        return 1;
    }
    if (!fe->fonts().problem().empty()) {
        err << "hollowmere: " << fe->fonts().problem() << "\n";
        return 1;
    }
    fe->setSafeInsets(options.safeInsets);
    trace.mark("window, renderer and fonts open");
    // Sound before the scenes, so the main screen's music is asked of it; it is heard from the second frame.
    SdlSound sound(engine, session.content().resolve("sound"), SdlSound::Opening::Later);
    session.traceTo(&trace);
    // The backup of the save found waits until the first frame is on the screen (or the first write).
    session.saveStore().setBackUpLater(true);
    // The window knows its size before anything awakes, so scenes fit the screen from their first frame.
    if (!session.boot(options.saveDir, options.scene)) {
        err << "hollowmere: the system scene cannot be loaded (see the lines above)\n";
        return 1;
    }
    if (!session.hasScreen()) log.warning("no screen \"" + options.scene + "\" to show");
    // Full screen as the player left it, and remembered each time it is switched.
    fe->setFullscreen(session.settings().fullscreen);
    fe->fullscreenChanged = [&](bool on) {
        session.settings().fullscreen = on;
        session.settings().save();
    };
    fe->fonts().setLanguage(session.setLanguage(options.language, options.systemLanguage));
    // The faces open on a worker while the first step runs: text is first measured for the first frame's
    // draw list (anything earlier waits for them). Opened sooner, alongside the scene files' parsing,
    // they held the parse up by as much as they saved.
    fe->fonts().openAhead(fe->fonts().language());
    // The pictures on show decode while the first step runs.
    const int decoding = fe->decodeShownPictures();
    trace.mark("save opened, system and screen scenes loaded; " + std::to_string(decoding) + " pictures decoding");

    // A scripted run says what its taps reached, so a test can see them arrive.
    if (options.tap || !options.tapObjects.empty())
        engine.clicked().subscribe([&](GameObject& o) { log.info("clicked " + o.path()); });
    size_t nextTap = 0;
    long long nextTapFrame = options.tapFrame;
    // Where a tap reaches the object: the middle of a drawn picture of it that no other object covers.
    auto tapPointOf = [&](GameObject& target) -> std::optional<Vector2> {
        for (const DrawItem* item : fe->lastDrawn().itemsOf(target.path())) {
            const Vector2 mid{item->rect.x + item->rect.width / 2, item->rect.y + item->rect.height / 2};
            if (fe->lastDrawn().hitTest(mid) == &target) return mid;
        }
        return std::nullopt;
    };
    long long frame = 0;
    fe->pace();
    while (fe->pumpEvents()) {
        engine.step(fe->pace());
        sound.applyVolumes();
        ++frame;
        StartTrace* frameTrace = frame == 1 && trace.enabled() ? &trace : nullptr;
        // What the first step switched on decodes while the frame's draw list is built.
        if (frame == 1) {
            const int more = fe->decodeShownPictures();
            if (frameTrace) trace.mark("first frame stepped; " + std::to_string(more) + " more pictures decoding");
        }
        const bool last = options.frames > 0 && frame >= options.frames;
        if (last && !options.screenshot.empty()) fe->captureScreenshot(options.screenshot);
        fe->drawFrame(frameTrace);
        if (frame == 1) {
            trace.mark("first frame presented");
            trace.print(err);
            // The first frame's pictures were decoded on worker threads and their surfaces dropped: give
            // those pages back before the sound's libraries load on top of them.
            giveFreedPagesBack();
            sound.open();
            trace.mark("sound open (after the first frame)");
            std::string why;
            if (!session.saveStore().backUpIfDue(why)) log.warning("save: no backup made (" + why + ")");
            trace.mark("save backed up if it changed");
            trace.print(err);
        }
        if (options.tap && frame == options.tapFrame) {
            GameObject* target = fe->lastDrawn().hitTest(*options.tap);
            log.info("scripted tap at (" + std::to_string(int(options.tap->x)) + ", " + std::to_string(int(options.tap->y)) +
                     ") lands on " + (target ? target->path() : std::string("nothing")));
            fe->pushTap(*options.tap);
        }
        if (nextTap < options.tapObjects.size() && frame >= nextTapFrame) {
            const std::string& path = options.tapObjects[nextTap];
            bool made = false;
            if (path == "back") {
                log.info("scripted key: Escape (back)");
                fe->pushBackKey();
                made = true;
            }
            for (GameObject* target : made ? std::vector<GameObject*>{} : resolveTapPath(engine, path))
                if (auto at = tapPointOf(*target)) {
                    log.info("scripted tap on " + path + " at (" + std::to_string(int(at->x)) + ", " +
                             std::to_string(int(at->y)) + ") lands on " + target->path());
                    fe->pushTap(*at);
                    made = true;
                    break;
                }
            if (made) {
                ++nextTap;
                nextTapFrame = frame + WindowOptions::kTapGap;
            }
        }
        if (last && nextTap < options.tapObjects.size())
            log.warning("scripted tap: " + options.tapObjects[nextTap] + " was never drawn where a tap reaches it");
        if (last) engine.quit();
    }
    engine.quit();
    // Saved: nothing is left to wait for the sound device to close.
    sound.leaveDeviceToExit();
    out << "hollowmere: closed after " << frame << " frames; save in " << session.saveStore().path().string() << "\n";
    return 0;
}

}  // namespace hm

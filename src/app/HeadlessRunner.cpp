#include "app/HeadlessRunner.h"

#include <malloc.h>

#include <ostream>

#include "app/frontend/Fonts.h"
#include "app/frontend/Screenshot.h"

namespace hm {

HeadlessRunner::HeadlessRunner(DateTime start, Log& log, uint64_t seed, ContentFolder content)
    : start_(start), clock_(start), session_(clock_, seed, log, std::move(content)) {
    session_.engine().provide<ScreenCapture>(&capture_);
}

HeadlessRunner::~HeadlessRunner() {
    if (session_.engine().service<ScreenCapture>() == &capture_) session_.engine().provide<ScreenCapture>(nullptr);
}

void HeadlessRunner::frame(double seconds) {
    clock_.advanceSeconds(seconds);
    session_.engine().step(seconds);
    capture_.flush(session_.engine(), session_.sprites());
}

void HeadlessRunner::frameAt(long long index, double seconds) {
    clock_.set(start_ + TimeSpan::fromSeconds(double(index) * seconds));
    session_.engine().step(seconds);
    capture_.flush(session_.engine(), session_.sprites());
}

int runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    // The scene files are parsed on worker threads, whose malloc arenas otherwise grow a few pages at a
    // time, one mprotect call each: some two thousand calls a start. Growing 4 MiB of address space at a
    // time makes it a few dozen. Not in the window: there each arena would then keep up to that much of
    // its freed memory, about 2 MiB more at the peak.
    mallopt(M_TOP_PAD, 4 << 20);
    // A picture or draw list without a face to write with would have no text: refuse before playing.
    if (!options.screenshot.empty() || !options.drawList.empty()) {
        if (const Fonts fonts; !fonts.problem().empty()) {
            err << "hollowmere: " << fonts.problem() << "\n";
            return 1;
        }
    }
    // The log goes to the error stream, as the game's log always does.
    Log log;
    logTo(log, err, options.verbose);
    const DateTime start = options.now ? *options.now : SystemClock().utcNow();
    // The same start time gives the same run.
    StartTrace noTrace;
    StartTrace& trace = options.trace ? *options.trace : noTrace;
    HeadlessRunner runner(start, log, uint64_t(start.ticks));
    runner.engine().setScreen(options.screen);
    if (options.traceStates) runner.engine().setGraphTrace([&err](const std::string& line) { err << line << "\n"; });
    // The scene files are parsed while the save opens.
    runner.session().prefetchScenes(options.scene);
    trace.mark("session made (classes, content, services)");
    runner.session().traceTo(&trace);
    // The backup of the save found waits for the first frame (or the first write).
    runner.saveStore().setBackUpLater(true);
    if (!runner.boot(options.saveDir, options.scene)) {
        err << "hollowmere: the system scene cannot be loaded (see the lines above)\n";
        return 1;
    }
    trace.mark("save opened, system and screen scenes loaded");
    const std::string language = runner.session().setLanguage(options.language, options.systemLanguage);
    // Every tap comes after a frame of its own: the graphs that listen for it have started, and have
    // moved on from the tap before.
    size_t nextTap = 0;
    bool tappedSinceFrame = false;
    for (long long i = 1; i <= options.frames; ++i) {
        runner.frameAt(i, options.frameSeconds);
        tappedSinceFrame = false;
        if (i == 1) {
            trace.mark("first frame stepped");
            std::string why;
            if (!runner.saveStore().backUpIfDue(why)) log.warning("save: no backup made (" + why + ")");
        }
        if (nextTap < options.tapScript.size() &&
            options.tapScript[nextTap].at <= (runner.clock().utcNow() - start).totalSeconds()) {
            tapPath(runner.engine(), options.tapScript[nextTap++].path);
            tappedSinceFrame = true;
        }
        if (options.pauseEvery > 0 && i % options.pauseEvery == 0) {
            runner.engine().sendPause(true);
            runner.engine().sendPause(false);
        }
    }
    std::vector<std::string> after;
    for (size_t i = nextTap; i < options.tapScript.size(); ++i) after.push_back(options.tapScript[i].path);
    after.insert(after.end(), options.tapPaths.begin(), options.tapPaths.end());
    long long framesRun = options.frames;
    for (const std::string& path : after) {
        runner.frameAt(++framesRun, options.frameSeconds);
        tapPath(runner.engine(), path);
        tappedSinceFrame = true;
    }
    // What a last tap set going is stepped as a window steps it before drawing: a picture taken straight
    // after the tap would show a screen half made (a panel shown, its labels not yet filled).
    if (tappedSinceFrame) runner.frameAt(++framesRun, options.frameSeconds);
    bool shot = true;
    if (!options.screenshot.empty())
        shot = writeScreenshot(runner.engine(), runner.sprites(), language, options.screenshot);
    if (!options.drawList.empty())
        shot = writeDrawList(runner.engine(), runner.sprites(), language, options.drawList) && shot;
    runner.quit();
    trace.mark("quit: saved and torn down");
    trace.print(err);
    out << "hollowmere: ran " << options.frames << " frames headless"
        << (runner.hasMainScene() ? "" : " (system scene only: there is no main scene yet)") << "; save in "
        << runner.saveStore().path().string() << "\n";
    // A run whose progress did not reach the save fails, so a script never takes it for a saved game.
    const SaveStore& store = runner.saveStore();
    if (!store.savingOff().empty() || store.failedSaves() > 0) {
        err << "hollowmere: the game was not saved: "
            << (store.savingOff().empty() ? store.lastFailure() : store.savingOff()) << "\n";
        return 3;
    }
    return shot ? 0 : 1;
}

}  // namespace hm

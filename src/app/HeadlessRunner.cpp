#include "app/HeadlessRunner.h"

#include <ostream>

#include "app/GameClasses.h"
#include "app/Language.h"
#include "app/frontend/Screenshot.h"
#include "platform/SceneLoader.h"
#include "state/SaveLayout.h"

namespace hm {

HeadlessRunner::HeadlessRunner(DateTime start, Log& log, uint64_t seed, ContentFolder content)
    : start_(start), clock_(start), random_(seed), log_(log), content_(std::move(content)),
      sprites_(content_.resolve("art"), log), engine_(clock_, random_, log_),
      services_(engine_, content_, log_) {
    registerGameClasses(classes_);
    engine_.provide<ContentFolder>(&content_);
    engine_.setSceneSource(SceneLoader(classes_, content_.resolve("scenes")).source());
    declareSaveLayout(store_);
    engine_.provide<SaveStore>(&store_);
    engine_.provide<SpriteAddressLoader>(&sprites_);
    engine_.provide<CameraEffects>(&effects_);
    engine_.provide<AudioMixer>(&mixer_);
}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::boot(const std::filesystem::path& saveDir, const std::string& screen) {
    const std::filesystem::path folder = saveDir.empty() ? SaveStore::defaultFolder() : saveDir;
    store_.open(folder, clock_, log_);
    services_.setDataFolder(folder);
    if (!engine_.loadScene("system", LoadSceneMode::Additive)) return false;
    // The main screen, once it is authored.
    const SceneLoader loader(classes_, content_.resolve("scenes"));
    if (std::filesystem::exists(loader.fileFor(screen)))
        mainLoaded_ = engine_.loadScene(screen, LoadSceneMode::Additive) != nullptr;
    return true;
}

void HeadlessRunner::frame(double seconds) {
    clock_.advanceSeconds(seconds);
    engine_.step(seconds);
}

void HeadlessRunner::frameAt(long long index, double seconds) {
    clock_.set(start_ + TimeSpan::fromSeconds(double(index) * seconds));
    engine_.step(seconds);
}

void HeadlessRunner::quit() { engine_.quit(); }

int runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    // The log goes to the error stream, as the game's log always does.
    Log log;
    log.setStderr(false);
    log.addSink([&err](const LogEntry& e) {
        err << (e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "") << e.text
            << "\n";
    });
    const DateTime start = options.now ? *options.now : SystemClock().utcNow();
    // The same start time gives the same run.
    HeadlessRunner runner(start, log, uint64_t(start.ticks));
    if (!runner.boot(options.saveDir, options.scene)) {
        err << "hollowmere: the system scene cannot be loaded (see the lines above)\n";
        return 1;
    }
    const std::string language = applyLanguage(runner.engine(), options.language);
    // Every tap comes after a frame of its own: the graphs that listen for it have started, and have
    // moved on from the tap before.
    size_t nextTap = 0;
    for (long long i = 1; i <= options.frames; ++i) {
        runner.frameAt(i, options.frameSeconds);
        if (nextTap < options.tapScript.size() &&
            options.tapScript[nextTap].at <= (runner.clock().utcNow() - start).totalSeconds())
            tapPath(runner.engine(), options.tapScript[nextTap++].path);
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
    }
    bool shot = true;
    if (!options.screenshot.empty())
        shot = writeScreenshot(runner.engine(), runner.sprites(), language, options.screenshot);
    runner.quit();
    out << "hollowmere: ran " << options.frames << " frames headless"
        << (runner.hasMainScene() ? "" : " (system scene only: there is no main scene yet)") << "; save in "
        << runner.saveStore().path().string() << "\n";
    return shot ? 0 : 1;
}

}  // namespace hm

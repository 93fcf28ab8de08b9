#include "app/HeadlessRunner.h"

#include <ostream>

#include "app/GameClasses.h"
#include "app/HeadlessSystemScene.h"
#include "state/SaveLayout.h"

namespace hm {

HeadlessRunner::HeadlessRunner(DateTime start, Log& log, uint64_t seed)
    : clock_(start), random_(seed), log_(log), engine_(clock_, random_, log_) {
    registerGameClasses(classes_);
    declareSaveLayout(store_);
    engine_.provide<SaveStore>(&store_);
}

HeadlessRunner::~HeadlessRunner() = default;

void HeadlessRunner::boot(const std::filesystem::path& saveDir) {
    store_.open(saveDir.empty() ? SaveStore::defaultFolder() : saveDir, clock_, log_);
    loadGameScene(engine_, classes_, "system", LoadSceneMode::Additive);
    mainLoaded_ = loadGameScene(engine_, classes_, "main", LoadSceneMode::Additive);
}

void HeadlessRunner::frame(double seconds) {
    clock_.advanceSeconds(seconds);
    engine_.step(seconds);
}

void HeadlessRunner::quit() { engine_.quit(); }

bool loadGameScene(Engine& engine, const ClassRegistry& classes, const std::string& name, LoadSceneMode mode) {
    if (name == "system") {
        // The system scene is resident: it is always loaded in addition to whatever is there.
        engine.buildScene("system", buildSystemScene);
        return true;
    }
    return false;
}

int runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    Log log;
    const DateTime start = options.now ? *options.now : SystemClock().utcNow();
    // The same start time gives the same run.
    HeadlessRunner runner(start, log, uint64_t(start.ticks));
    runner.boot(options.saveDir);
    for (long long i = 1; i <= options.frames; ++i) {
        runner.frame(options.frameSeconds);
        if (options.pauseEvery > 0 && i % options.pauseEvery == 0) {
            runner.engine().sendPause(true);
            runner.engine().sendPause(false);
        }
    }
    runner.quit();
    out << "hollowmere: ran " << options.frames << " frames headless"
        << (runner.hasMainScene() ? "" : " (system scene only: there is no main scene yet)") << "; save in "
        << runner.saveStore().path().string() << "\n";
    return 0;
}

}  // namespace hm

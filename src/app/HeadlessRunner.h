// Runs the game without a window: boots the scenes, steps frames on a manual clock, quits as the app quits.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/ClassRegistry.h"
#include "platform/Clock.h"
#include "platform/ContentFolder.h"
#include "platform/Engine.h"
#include "platform/LocalAudioMixer.h"
#include "platform/LocalCameraEffects.h"
#include "platform/LocalServices.h"
#include "platform/Log.h"
#include "app/ScriptedTaps.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/SpriteAddressLoader.h"

namespace hm {

struct HeadlessOptions {
    long long frames = 60;
    double frameSeconds = 1.0 / 60;
    std::optional<DateTime> now;   // none: the real time
    std::filesystem::path saveDir;  // empty: the default save folder
    long long pauseEvery = 0;       // test hook: a pause and a resume every K frames (0: never)
    std::string scene = "main";     // the screen loaded after the system scene
    std::optional<std::string> language;  // none: the registry's own
    std::string screenshot;         // a PNG of the last frame, when set
    std::vector<ScriptedTap> tapScript;  // timed taps, one per frame once their time has come
    std::vector<std::string> tapPaths;   // taps after the frames, each followed by a frame
};

// One run of the game on a manual clock. Tests drive it frame by frame; the command line runs it whole.
class HeadlessRunner {
public:
    HeadlessRunner(DateTime start, Log& log, uint64_t seed, ContentFolder content = ContentFolder());
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Opens the save in saveDir (the default folder when empty), then loads the system scene (once per
    // run) and the screen (the main scene unless named) in addition, if there is one. False when the
    // system scene cannot be loaded (the reasons are in the log); nothing is saved then.
    bool boot(const std::filesystem::path& saveDir, const std::string& screen = "main");
    // Advances the clock and steps one frame.
    void frame(double seconds);
    // Frame number `index` (from 1) of a run at a steady `seconds` per frame: the clock stands at
    // start + index × seconds, rounded to the tick once, so a long run does not drift by a rounding per frame.
    void frameAt(long long index, double seconds);
    // As the app quits: the quit event, then every scene torn down.
    void quit();

    Engine& engine() { return engine_; }
    SaveStore& saveStore() { return store_; }
    ManualClock& clock() { return clock_; }
    const ClassRegistry& classes() const { return classes_; }
    SpriteAddressLoader& sprites() { return sprites_; }
    LocalServices& services() { return services_; }
    bool hasMainScene() const { return mainLoaded_; }

private:
    DateTime start_;
    ManualClock clock_;
    SeededRandom random_;
    Log& log_;
    ClassRegistry classes_;
    ContentFolder content_;
    SpriteAddressLoader sprites_;
    Engine engine_;
    LocalCameraEffects effects_{engine_};
    LocalAudioMixer mixer_;
    SaveStore store_;
    LocalServices services_;
    bool mainLoaded_ = false;
};

// The whole headless run of the command line. Returns the exit code.
int runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hm

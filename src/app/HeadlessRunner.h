// Runs the game without a window: boots the scenes, steps frames on a manual clock, quits as the app quits.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/HeadlessCapture.h"
#include "app/ScriptedTaps.h"
#include "app/StartTrace.h"
#include "platform/time/Clock.h"

namespace hm {

struct HeadlessOptions {
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    long long frames = 60;
    double frameSeconds = 1.0 / 60;
    std::optional<DateTime> now;   // none: the real time
    std::filesystem::path saveDir;  // empty: the default save folder
    long long pauseEvery = 0;       // test hook: a pause and a resume every K frames (0: never)
    std::string scene = "main";     // the screen loaded after the system scene
    std::optional<std::string> language;  // none: the saved setting, else systemLanguage
    std::optional<std::string> systemLanguage;  // the locale's; none: the registry's own
    std::string screenshot;         // a PNG of the last frame, when set
    Engine::ScreenInfo screen;      // the screen's size and safe area, set before anything awakes
    std::string drawList;           // the last frame's draw list as JSON, when set
    std::vector<ScriptedTap> tapScript;  // timed taps, one per frame once their time has come
    std::vector<std::string> tapPaths;   // taps after the frames, each followed by a frame
    StartTrace* trace = nullptr;         // --trace-start: where the run's time went
    bool traceStates = false;            // --trace-states: each state entered and command run, to err
};

// One run of the game on a manual clock. Tests drive it frame by frame; the command line runs it whole.
class HeadlessRunner {
public:
    HeadlessRunner(DateTime start, Log& log, uint64_t seed, ContentFolder content = ContentFolder());
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Opens the save and loads the system scene and the screen (see GameSession::boot).
    bool boot(const std::filesystem::path& saveDir, const std::string& screen = "main") {
        return session_.boot(saveDir, screen);
    }
    // Advances the clock and steps one frame.
    void frame(double seconds);
    // Frame number `index` (from 1) of a run at a steady `seconds` per frame: the clock stands at
    // start + index × seconds, rounded to the tick once, so a long run does not drift by a rounding per frame.
    void frameAt(long long index, double seconds);
    // As the app quits: the quit event, then every scene torn down.
    void quit() { session_.quit(); }

    GameSession& session() { return session_; }
    Engine& engine() { return session_.engine(); }
    SaveStore& saveStore() { return session_.saveStore(); }
    ManualClock& clock() { return clock_; }
    const ClassRegistry& classes() const { return session_.classes(); }
    SpriteAddressLoader& sprites() { return session_.sprites(); }
    LocalServices& services() { return session_.services(); }
    bool hasMainScene() const { return session_.hasScreen(); }

private:
    DateTime start_;
    ManualClock clock_;
    GameSession session_;
    HeadlessCapture capture_;
};

// The whole headless run of the command line. Returns the exit code.
int runHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

}  // namespace hm

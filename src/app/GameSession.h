// One run of the game, whatever shows it: the class registry, the content folder, the engine with its
// services, the save store and the scenes. A front end (the window, the headless runner, the browser)
// makes one, opens the save and boots the scenes, then only steps frames, draws and feeds input.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/time/Clock.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/time/LatestTimeClock.h"
#include "platform/services/LocalAudioMixer.h"
#include "platform/services/LocalCameraEffects.h"
#include "platform/services/LocalServices.h"
#include "platform/services/PlayerSettings.h"
#include "platform/basics/Log.h"
#include "platform/time/Random.h"
#include "platform/save/SaveStore.h"
#include "platform/load/ScenePrefetch.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "app/StartTrace.h"

namespace hm {

class GameSession {
public:
    // The clock is the front end's (the real one, or a manual one for a scripted run); the same seed
    // gives the same run.
    GameSession(Clock& clock, uint64_t seed, Log& log, ContentFolder content = ContentFolder());
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the save in saveDir (the default folder when empty) and loads the system scene (once per
    // run), then the screen in addition if its file exists. False when the system scene cannot be loaded
    // (the reasons are in the log); nothing is saved then.
    bool boot(const std::filesystem::path& saveDir, const std::string& screen = "main");
    // Starts reading and parsing the scene files boot() will load, on worker threads, so they are ready
    // by the time it runs (the window calls this before it opens).
    void prefetchScenes(const std::string& screen = "main");
    // Notes boot()'s steps in the trace (--trace-start).
    void traceTo(StartTrace* trace) { trace_ = trace; }
    // Whether the screen asked of boot() was loaded.
    bool hasScreen() const { return screenLoaded_; }
    // Sets the language of the loaded scenes: `language` (the command line's) when given, else the
    // player's saved setting, else `otherwise` (the system's locale), else the registry's own; answers
    // the one in force.
    std::string setLanguage(const std::optional<std::string>& language,
                            const std::optional<std::string>& otherwise = std::nullopt);
    // As the app quits: the quit event, then every scene torn down.
    void quit() { engine_.quit(); }

    Engine& engine() { return engine_; }
    SaveStore& saveStore() { return store_; }
    const ClassRegistry& classes() const { return classes_; }
    const ContentFolder& content() const { return content_; }
    SpriteAddressLoader& sprites() { return sprites_; }
    LocalServices& services() { return services_; }
    PlayerSettings& settings() { return settings_; }
    Log& log() { return log_; }

private:
    LatestTimeClock clock_;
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
    std::shared_ptr<ScenePrefetch> prefetch_;
    PlayerSettings settings_;
    bool screenLoaded_ = false;
    StartTrace* trace_ = nullptr;
};

// Sends the log to a stream the way the command line shows it: errors and warnings marked, one a line.
// The log's lines onto a stream; with `everything` false only its warnings and errors (a player's terminal).
void logTo(Log& log, std::ostream& stream, bool everything = true);

}  // namespace hm

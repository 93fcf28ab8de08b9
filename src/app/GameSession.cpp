#include "app/GameSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/GameClasses.h"
#include "app/Language.h"
#include "platform/load/SceneLoader.h"
#include "platform/basics/UserFolders.h"
#include "state/SaveLayout.h"

namespace hm {

namespace {

// A name too long for the file system is no file, not a fault to throw.
bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

}  // namespace

GameSession::GameSession(Clock& clock, uint64_t seed, Log& log, ContentFolder content)
    : clock_(clock), random_(seed), log_(log), content_(std::move(content)), sprites_(content_.resolve("art"), log),
      engine_(clock_, random_, log_), services_(engine_, content_, log_) {
    registerGameClasses(classes_);
    engine_.provide<ContentFolder>(&content_);
    prefetch_ = std::make_shared<ScenePrefetch>();
    SceneLoader loader(classes_, content_.resolve("scenes"));
    loader.usePrefetch(prefetch_);
    engine_.setSceneSource(loader.source());
    declareSaveLayout(store_, SaveLimits::ofContent(content_));
    engine_.provide<SaveStore>(&store_);
    engine_.provide<SpriteAddressLoader>(&sprites_);
    engine_.provide<CameraEffects>(&effects_);
    engine_.provide<AudioMixer>(&mixer_);
}

GameSession::~GameSession() = default;

namespace {
// Loaded over every screen by boot(): the message when the game is not being saved, and, once a run,
// what happened while the player was away.
constexpr const char* kOverlays[] = {"savenotice", "welcomeback"};
// Loaded by the main screen itself as it starts (the first-run tutorial lies over it): parsed ahead too,
// or its first frame would wait for the file.
constexpr const char* kLoadedByTheScreen[] = {"tutorial"};
// The pieces file the screens and overlays share: parsed once for all of the start's scenes.
constexpr const char* kSharedPieces = "ui";
}  // namespace

bool GameSession::boot(const std::filesystem::path& saveDir, const std::string& screen) {
    const std::filesystem::path folder = saveDir.empty() ? SaveStore::defaultFolder() : saveDir;
    store_.open(folder, engine_.clock(), log_);
    if (trace_) trace_->mark("save opened");
    // The time of the last save is the latest the game has seen: a clock set back since does not count it again.
    DateTime seen;
    if (loadSavedTime(store_, mainTime, seen)) clock_.holdAtLeast(seen);
    services_.setDataFolder(folder);
    // The player's settings are configuration: $XDG_CONFIG_HOME/hollowmere, where a file an earlier game
    // kept beside the save moves once. A save folder given by hand keeps its settings beside it, so a
    // folder of its own is a whole game. The volumes hold from the first frame.
    std::filesystem::path settingsFolder = folder;
    if (saveDir.empty() && !UserFolders::config().empty()) {
        settingsFolder = UserFolders::config();
        namespace fs = std::filesystem;
        const fs::path old = folder / PlayerSettings::kFileName, moved = settingsFolder / PlayerSettings::kFileName;
        std::error_code ec;
        if (!fs::exists(moved, ec) && fs::exists(old, ec)) {
            fs::create_directories(settingsFolder, ec);
            fs::rename(old, moved, ec);
            // Another file system (a separate home for configuration): copied whole, then the old one goes.
            if (ec) {
                std::ifstream in(old, std::ios::binary);
                std::ofstream out(moved, std::ios::binary | std::ios::trunc);
                out << in.rdbuf();
                out.close();
                if (in && out) {
                    ec.clear();
                    std::remove(old.c_str());
                } else {
                    std::remove(moved.c_str());
                }
            }
            if (ec) log_.warning("settings: cannot move " + old.string() + " to " + moved.string() + " (" + ec.message() + ")");
            else log_.info("settings: moved " + old.string() + " to " + moved.string());
        }
    }
    settings_.load(settingsFolder, log_);
    engine_.provide<PlayerSettings>(&settings_);
    settings_.applyTo(mixer_);
    if (!engine_.loadScene("system", LoadSceneMode::Additive)) return false;
    if (trace_) trace_->mark("system scene loaded");
    const SceneLoader loader(classes_, content_.resolve("scenes"));
    screenLoaded_ = fileExists(loader.fileFor(screen)) &&
                    engine_.loadScene(screen, LoadSceneMode::Additive) != nullptr;
    if (trace_) trace_->mark("screen " + screen + " loaded");
    for (const char* overlay : kOverlays)
        if (fileExists(loader.fileFor(overlay))) engine_.loadScene(overlay, LoadSceneMode::Additive);
    if (trace_) trace_->mark("overlays loaded");
    // The trees parsed ahead are built and dropped: the pages they held go back before the first frame.
    prefetch_->releaseFreedParses();
    if (trace_) trace_->mark("parsed scenes' memory given back");
    return true;
}

void GameSession::prefetchScenes(const std::string& screen) {
    const SceneLoader loader(classes_, content_.resolve("scenes"));
    std::vector<std::string> names = {"system", screen};
    names.insert(names.end(), std::begin(kOverlays), std::end(kOverlays));
    if (screen == "main") names.insert(names.end(), std::begin(kLoadedByTheScreen), std::end(kLoadedByTheScreen));
    std::vector<std::string> files;
    for (const std::string& name : names)
        if (fileExists(loader.fileFor(name))) files.push_back(loader.fileFor(name));
    prefetch_->start(files);
    if (fileExists(loader.fileFor(kSharedPieces))) prefetch_->startShared({loader.fileFor(kSharedPieces)});
}

std::string GameSession::setLanguage(const std::optional<std::string>& language,
                                     const std::optional<std::string>& otherwise) {
    if (language) return applyLanguage(engine_, language);
    if (!settings_.language.empty()) return applyLanguage(engine_, settings_.language);
    return applyLanguage(engine_, otherwise);
}

void logTo(Log& log, std::ostream& stream, bool everything) {
    log.setStderr(false);
    log.addSink([&stream, everything](const LogEntry& e) {
        if (!everything && e.level == LogLevel::Info) return;
        stream << (e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "") << e.text
               << "\n";
    });
}

}  // namespace hm

// The shipped game played headless by a test: a run on a save folder of its own, the scenes' objects and
// the system scene's containers by name, and frames and taps as a player makes them.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/HeadlessRunner.h"
#include "data/MasterDataImporter.h"
#include "platform/params/ParameterContainer.h"
#include "state/TempFolder.h"

namespace hm::test {

struct ShippedGame {
    Log log;
    MemoryLog logged{log};
    TempFolder saves;
    std::unique_ptr<HeadlessRunner> runner;
    // The screen's shape for the runs launched from now on (none: the runner's own).
    std::optional<Engine::ScreenInfo> screen;

    ShippedGame() { log.setStderr(false); }
    ~ShippedGame() {
        if (runner) runner->quit();
    }

    // A new run of the app at `at` on the same save folder, as a restart finds it; the screen as boot() takes it.
    void launch(DateTime at, uint64_t seed, const std::string& scene = "main", ContentFolder content = ContentFolder()) {
        if (runner) runner->quit();
        runner.reset();
        runner = std::make_unique<HeadlessRunner>(at, log, seed, std::move(content));
        if (screen) runner->engine().setScreen(*screen);
        if (!runner->boot(saves.path(), scene)) ADD_FAILURE() << "the game did not boot";
    }
    // The run ends as a killed process ends: no quit, so nothing more is saved.
    void abandon() { runner.reset(); }
    Engine& engine() { return runner->engine(); }
    DateTime now() { return runner->clock().utcNow(); }
    ParameterContainer& container(const char* name) {
        return *engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    }
    MasterDataImporter& registry() {
        return *engine().findScene("system")->findByPath("/Importer")->getComponent<MasterDataImporter>();
    }
    // The first-start pages read: a page up holds the game's time, and most runs play past it.
    void skipTutorial() { container("Scene").setInt("TutorialStep", 31); }
    // A new game in `language`, its first-start pages read, as most screen tests begin.
    void launchIn(const std::string& language, DateTime at = DateTime::fromCivil(2026, 1, 1, 9, 0, 0)) {
        launch(at, 3);
        runner->session().setLanguage(language);
        skipTutorial();
        frames(2, 1.0 / 60);
    }
    // The interface text `id` in the run's language.
    std::string ui(int id) {
        registry().textID = id;
        return registry().UISelect();
    }
    GameObject* find(const char* scene, const std::string& path) {
        Scene* s = engine().findScene(scene);
        return s ? s->findByPath(path) : nullptr;
    }
    // The object, which must be there.
    GameObject& at(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        EXPECT_NE(o, nullptr) << scene << ":" << path;
        return *o;
    }
    void frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) runner->frame(seconds);
    }
    // A tap on the object, then two short frames for the graphs to answer it.
    void tap(const char* scene, const std::string& path) {
        GameObject* o = find(scene, path);
        if (!o) {
            ADD_FAILURE() << "nothing to tap at " << scene << ":" << path;
            return;
        }
        engine().click(*o);
        frames(2, 1.0 / 60);
    }
};

}  // namespace hm::test

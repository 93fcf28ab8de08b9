// The shipped game played headless by a test: a run on a save folder of its own, the scenes' objects and
// the system scene's containers by name, and frames and taps as a player makes them.
#pragma once
#include <memory>
#include <string>

#include "app/HeadlessRunner.h"
#include "platform/ParameterContainer.h"
#include "state/TempFolder.h"

namespace hm::test {

struct ShippedGame {
    Log log;
    MemoryLog logged{log};
    TempFolder saves;
    std::unique_ptr<HeadlessRunner> runner;

    ShippedGame() { log.setStderr(false); }
    ~ShippedGame() {
        if (runner) runner->quit();
    }

    // A new run of the app at `at` on the same save folder, as a restart finds it; the screen as boot() takes it.
    void launch(DateTime at, uint64_t seed, const std::string& screen = "main", ContentFolder content = ContentFolder()) {
        if (runner) runner->quit();
        runner.reset();
        runner = std::make_unique<HeadlessRunner>(at, log, seed, std::move(content));
        if (!runner->boot(saves.path(), screen)) ADD_FAILURE() << "the game did not boot";
    }
    Engine& engine() { return runner->engine(); }
    ParameterContainer& container(const char* name) {
        return *engine().findScene("system")->findByPath(std::string("/Containers/") + name)->getComponent<ParameterContainer>();
    }
    GameObject* find(const char* scene, const std::string& path) {
        Scene* s = engine().findScene(scene);
        return s ? s->findByPath(path) : nullptr;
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

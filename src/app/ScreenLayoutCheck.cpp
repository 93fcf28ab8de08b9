/*
 * Shows screens of the game headless at the given shapes and in the given languages, and returns
 * what looks wrong as lines of text. The screens come from layout.yaml, which must also account
 * for the scene files it leaves out. For each shape, language and screen a new runner boots from
 * an emptied save folder, is normally given a player who owns everything, runs some frames, makes
 * the listed taps and has its draw list checked. Problems from reading, loading, tapping and
 * drawing share one list, so a screen that fails to load is reported and the next one still gets
 * its turn.
 */
#include "app/ScreenLayoutCheck.h"

#include <fmt/format.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <set>

#include "app/HeadlessRunner.h"
#include "app/frontend/Fonts.h"
#include "platform/Button.h"
#include "platform/DrawList.h"
#include "platform/LayoutCheck.h"
#include "platform/ParameterContainer.h"
#include "platform/fsm/TapTransition.h"

namespace hm {

const std::vector<ScreenShape>& supportedScreenShapes() {
    // The four numbers after the size are the left, top, right and bottom insets: "9:19.5" keeps
    // 96 clear at the top and 66 at the bottom, "landscape" 48 at each side. A shape without them
    // has none.
    static const std::vector<ScreenShape> shapes = {
        {"9:16", 540, 960},
        {"9:19.5", 1080, 2340, 0, 96, 0, 66},
        {"9:21", 1080, 2520, 0, 110, 0, 70},
        {"3:4", 1536, 2048},
        {"landscape", 1280, 720, 48, 0, 48, 0},
    };
    return shapes;
}

namespace {

// One entry of layout.yaml. With `over` set, that scene is booted and `scene` is loaded on top of
// it; `tapEach` is the path of a list whose entries are tapped one after another, with a check
// after each.
struct Screen {
    std::string scene, over, tapEach;
    bool firstStart = false;
    // Tapped in turn once the screen is open, before it is checked (a tab to show).
    std::vector<std::string> tapFirst;
};

// The screens of layout.yaml; problems go to `problems`.
std::vector<Screen> readScreens(const std::filesystem::path& file, const std::filesystem::path& scenes,
                                std::vector<std::string>& problems) {
    std::vector<Screen> out;
    YAML::Node doc;
    try {
        doc = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        // The parser counts lines from 0, so 1 is added here and in the messages below.
        problems.push_back(fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg));
        return out;
    }
    // Scenes the file accounts for, as a screen or under notScreens; the folder is compared with
    // it at the end.
    std::set<std::string> named;
    // A missing key gives an empty string without complaint, since most keys are optional; a list
    // or map in its place is reported and then treated as missing.
    auto text = [&](const YAML::Node& n, const char* key) -> std::string {
        const YAML::Node v = n[key];
        if (!v) return {};
        if (!v.IsScalar()) {
            problems.push_back(fmt::format("{}:{}: {} wants a name", file.string(), v.Mark().line + 1, key));
            return {};
        }
        return v.as<std::string>();
    };
    const YAML::Node screens = doc["screens"];
    if (!screens || !screens.IsSequence()) {
        problems.push_back(fmt::format("{}: wants a list of screens", file.string()));
        return out;
    }
    for (const YAML::Node& n : screens) {
        if (!n.IsMap()) {
            problems.push_back(fmt::format("{}:{}: a screen is {{scene: NAME}}", file.string(), n.Mark().line + 1));
            continue;
        }
        // An unknown key is only reported: the entry is still read and checked, so a misspelt
        // option does not hide the screen's other problems.
        for (auto kv : n) {
            const std::string key = kv.first.as<std::string>();
            if (key != "scene" && key != "over" && key != "tapEach" && key != "firstStart" && key != "tapFirst")
                problems.push_back(fmt::format("{}:{}: unknown key {}", file.string(), kv.first.Mark().line + 1, key));
        }
        Screen s{text(n, "scene"), text(n, "over"), text(n, "tapEach"), text(n, "firstStart") == "true", {}};
        if (const YAML::Node taps = n["tapFirst"]; taps) {
            if (!taps.IsSequence())
                problems.push_back(fmt::format("{}:{}: tapFirst wants a list of paths", file.string(), taps.Mark().line + 1));
            else
                for (const YAML::Node& t : taps) s.tapFirst.push_back(t.as<std::string>());
        }
        for (const std::string* name : {&s.scene, &s.over})
            if (!name->empty() && !std::filesystem::exists(scenes / (*name + ".yaml")))
                problems.push_back(fmt::format("{}:{}: no scene file {}.yaml", file.string(), n.Mark().line + 1, *name));
        // The scene is the one key an entry can't do without, so an entry lacking it is dropped.
        // One whose scene file is missing stays in the list.
        if (s.scene.empty()) {
            problems.push_back(fmt::format("{}:{}: a screen needs its scene", file.string(), n.Mark().line + 1));
            continue;
        }
        // Only `scene` counts as accounted for. A scene used just as `over` still needs its own
        // entry or a place in notScreens.
        named.insert(s.scene);
        out.push_back(s);
    }
    if (const YAML::Node none = doc["notScreens"]; none && none.IsSequence())
        for (const YAML::Node& n : none) named.insert(n.as<std::string>());
    std::error_code ec;
    // Makes a newly added scene file show up as a problem until someone decides whether it is to
    // be checked.
    for (auto& entry : std::filesystem::directory_iterator(scenes, ec))
        if (entry.path().extension() == ".yaml" && !named.count(entry.path().stem().string()))
            problems.push_back(fmt::format("{}: scene {} is neither a screen to check nor named in notScreens",
                                           file.string(), entry.path().stem().string()));
    return out;
}

// A player who has found every creature and spirit, holds three of each creature and has read the
// tutorial through.
void holdEverything(Engine& engine) {
    // The player's flags and counts live in objects of the system scene, so this works only after
    // a boot has loaded it. Each container is looked up separately, and one that is absent is
    // passed over.
    Scene* system = engine.findScene("system");
    if (!system) return;
    if (GameObject* o = system->findByPath("/Containers/Scene"))
        if (auto* flags = o->getComponent<ParameterContainer>()) flags->setInt("TutorialStep", 31);
    GameObject* zukan = system->findByPath("/Containers/Zukan");
    GameObject* tentacle = system->findByPath("/Containers/Tentacle");
    auto* flags = zukan ? zukan->getComponent<ParameterContainer>() : nullptr;
    auto* counts = tentacle ? tentacle->getComponent<ParameterContainer>() : nullptr;
    for (int id = 1; id <= 48; ++id) {
        // Both containers use the same names, Item1 to Item48: a bool in one for found, a number
        // in the other for how many are held.
        const std::string name = "Item" + std::to_string(id);
        if (flags) flags->setBool(name, true);
        if (counts) counts->setInt(name, 3);
    }
    for (int id = 1; id <= 30; ++id)
        if (flags) flags->setBool("Sprit" + std::to_string(id), true);
}

// The state of one screen's run. It holds references to the loop variables and locals of
// checkScreenLayouts, so it must not outlive the pass that made it.
struct Run {
    const ScreenShape& shape;
    const std::string& language;
    HeadlessRunner& runner;
    DrawListBuilder& builder;
    std::vector<std::string>& problems;
    // What was reported already at this shape and language: a screen opened over another, and every
    // page of a list, would name the same fault again.
    std::set<std::string>& seen;
    // Carries on across calls, so frame numbers keep rising: frames(20) gives 1 to 20, and a
    // following frames(2) gives 21 and 22.
    long long frame = 0;

    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.frameAt(++frame, 0.25);
    }
    void check(const std::string& screen, const std::string& note = {}) {
        const DrawList list = builder.build(runner.engine());
        // The key leaves out the screen, so a fault is listed under the first screen that shows
        // it.
        for (const LayoutProblem& p : checkDrawnLayout(list, runner.engine()))
            if (seen.insert(p.object + "\n" + p.problem).second)
                problems.push_back(fmt::format("layout: {}{} at {} ({}x{}) in {}: {}: {}", screen, note, shape.name,
                                           shape.width, shape.height, language, p.object, p.problem));
    }
};

}  // namespace

std::vector<std::string> checkScreenLayouts(const LayoutCheckOptions& options) {
    std::vector<std::string> problems;
    const ContentFolder content(options.contentDir.empty() ? ContentFolder::defaultRoot() : options.contentDir);
    const std::filesystem::path scenes = content.resolve("scenes");
    std::vector<Screen> screens = readScreens(content.resolve("layout.yaml"), scenes, problems);
    // Filtering comes after reading, so faults in layout.yaml are reported even when only a few
    // screens are asked for. An empty choice keeps them all.
    if (!options.screens.empty())
        std::erase_if(screens, [&](const Screen& s) {
            return std::find(options.screens.begin(), options.screens.end(), s.scene) == options.screens.end();
        });
    Fonts fonts;
    if (!fonts.problem().empty()) {
        problems.push_back("layout: " + fonts.problem());
        return problems;
    }
    FontTextMeasurer measurer(fonts);
    // The check's throwaway saves go to memory where there is a memory file system: opening a save
    // syncs it to disk, which would be most of the check's time.
    std::error_code ec;
    const std::filesystem::path scratch =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    // The process id keeps two checks running at once from deleting each other's saves.
    const std::filesystem::path saves = scratch / fmt::format("hollowmere-layout-{}", ::getpid());
    for (const ScreenShape& shape : options.shapes)
        for (const std::string& language : options.languages) {
            fonts.setLanguage(language);
            // Made anew for each shape and language, so a fault that appears in two languages is
            // reported for both.
            std::set<std::string> seen;
            for (const Screen& screen : screens) {
                // Without this, a screen would start from the save the previous one left behind.
                std::filesystem::remove_all(saves);
                Log log;
                log.setStderr(false);
                // A fixed start and seed: every run of the check sees the same seeds in the same places.
                HeadlessRunner runner(DateTime::fromCivil(2026, 1, 1, 9), log, 7, content);
                runner.engine().setScreen(
                    Engine::ScreenInfo::of(shape.width, shape.height, shape.left, shape.top, shape.right, shape.bottom));
                // The lower scene has to be up first; `scene` joins it further down.
                const std::string& first = screen.over.empty() ? screen.scene : screen.over;
                if (!runner.boot(saves, first) || !runner.session().hasScreen()) {
                    problems.push_back(fmt::format("layout: {} cannot be loaded", first));
                    continue;
                }
                runner.session().setLanguage(language);
                // Has to follow the boot, which brings in the system scene, and come before the
                // frames, so that lists fill with what the player holds.
                if (!screen.firstStart) holdEverything(runner.engine());
                DrawListBuilder builder(&runner.sprites(), measurer);
                Run run{shape, language, runner, builder, problems, seen};
                // Long enough for seeds to drop and lists to fill.
                run.frames(20);
                if (!screen.over.empty()) {
                    // Additive keeps the lower scene loaded, so both are there when the draw list
                    // is built.
                    if (!runner.engine().loadScene(screen.scene, LoadSceneMode::Additive)) {
                        problems.push_back(fmt::format("layout: {} cannot be loaded over {}", screen.scene, screen.over));
                        continue;
                    }
                    run.frames(4);
                }
                Scene* scene = runner.engine().findScene(screen.scene);
                std::string note;
                // A path that finds nothing is reported and the remaining taps are still made, so
                // the check may then see a different state from the one intended.
                for (const std::string& path : screen.tapFirst) {
                    GameObject* o = scene ? scene->findByPath(path) : nullptr;
                    if (!o) {
                        problems.push_back(fmt::format("layout: {}: nothing to tap at {}", screen.scene, path));
                        continue;
                    }
                    runner.engine().click(*o);
                    run.frames(2);
                    // Adds up over the taps: two tabs give " after a tap on A after a tap on B",
                    // which tells the reader how to reach the state.
                    note += " after a tap on " + path;
                }
                run.check(screen.scene, note);
                if (screen.tapEach.empty()) continue;
                GameObject* list = scene ? scene->findByPath(screen.tapEach) : nullptr;
                if (!list) {
                    problems.push_back(fmt::format("layout: {}: no list at {}", screen.scene, screen.tapEach));
                    continue;
                }
                // Each entry's tap target, as the player would tap it.
                std::vector<std::weak_ptr<GameObject>> entries;
                for (auto& child : list->children()) {
                    GameObject* found = nullptr;
                    child->forEachInTree([&](GameObject& o) {
                        // The walk can't be stopped early, so `found` makes it ignore everything
                        // after the first active object that takes taps. Each child of the list
                        // thus gives at most one target.
                        if (!found && o.activeInHierarchy() && (o.getComponent<TapTransition>() || o.getComponent<Button>()))
                            found = &o;
                    });
                    if (found) entries.push_back(found->weak_from_this());
                }
                // The taps build on one another: the second entry is tapped in whatever state the
                // first one left, not on a freshly opened screen.
                for (auto& weak : entries) {
                    auto entry = weak.lock();
                    if (!entry) continue;
                    runner.engine().click(*entry);
                    run.frames(2);
                    run.check(screen.scene, " after a tap on " + entry->path());
                }
            }
        }
    // Clears the last screen's save, also when that screen was left early by a `continue`.
    std::filesystem::remove_all(saves);
    return problems;
}

}  // namespace hm

#include "app/authoring/ScreenLayoutCheck.h"


#include <fmt/format.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "app/HeadlessRunner.h"
#include "app/frontend/Fonts.h"
#include "data/CsvReader.h"
#include "platform/input/Button.h"
#include "platform/draw/DrawList.h"
#include "platform/load/LayoutCheck.h"
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/fsm/TapTransition.h"

namespace hm {

const std::vector<ScreenShape>& supportedScreenShapes() {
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

struct Screen {
    std::string scene, over, tapEach;
    // Tapped again and again while it shows, the screen checked after each tap (a chapter's lines).
    std::string tapThrough;
    bool firstStart = false;
    // Tapped in turn once the screen is open, before it is checked (a tab to show).
    std::vector<std::string> tapFirst;
    // The screen opened once for each value from..to of an integer parameter it shows (a spirit's id).
    struct EachValue {
        std::string scene, object, name;
        int from = 0, to = -1;
        // Only at these shapes (by name) when not empty: a sweep of texts that are the same in every
        // language and laid out alike at every shape need not be run at each.
        std::vector<std::string> shapes;
    } eachValue;
    // Integer parameters set before the screen opens (a player who has welcomed every spirit); such a
    // screen gets a run of its own.
    struct Value {
        std::string scene, object, name;
        int value = 0;
    };
    std::vector<Value> values;
    // Said after the screen's name in each problem: which of the states it was opened in.
    std::string state;
};

// "scene:/Object" into its scene (`fallback` when none is named) and object path.
std::pair<std::string, std::string> splitWhere(const std::string& where, const std::string& fallback) {
    const size_t colon = where.find(":/");
    if (colon == std::string::npos) return {fallback, where};
    return {where.substr(0, colon), where.substr(colon + 1)};
}

// The parameter container on the object at `object` of `scene`, holding a parameter `name`; none when
// any of them is missing (a name the container lacks would be added unread).
ParameterContainer* containerWith(Engine& engine, const std::string& scene, const std::string& object,
                                  const std::string& name) {
    Scene* holder = engine.findScene(scene);
    GameObject* o = holder ? holder->findByPath(object) : nullptr;
    auto* container = o ? o->getComponent<ParameterContainer>() : nullptr;
    return container && container->find(name) ? container : nullptr;
}

// The screens of layout.yaml; problems go to `problems`.
std::vector<Screen> readScreens(const std::filesystem::path& file, const std::filesystem::path& scenes,
                                std::vector<std::string>& problems) {
    std::vector<Screen> out;
    YAML::Node doc;
    try {
        doc = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        problems.push_back(fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg));
        return out;
    }
    std::set<std::string> named;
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
        for (auto kv : n) {
            const std::string key = kv.first.as<std::string>();
            if (key != "scene" && key != "over" && key != "tapEach" && key != "firstStart" && key != "tapFirst" &&
                key != "eachValue" && key != "set" && key != "tapThrough" && key != "eachRowOf")
                problems.push_back(fmt::format("{}:{}: unknown key {}", file.string(), kv.first.Mark().line + 1, key));
        }
        Screen s{text(n, "scene"), text(n, "over"), text(n, "tapEach"), text(n, "tapThrough"), text(n, "firstStart") == "true",
                 {}, {}, {}, {}};
        if (const YAML::Node each = n["eachValue"]; each) {
            // {parameter: scene:/Object, name: N, from: 1, to: 30}
            try {
                auto [scene, object] = splitWhere(text(each, "parameter"), s.scene);
                s.eachValue = {scene, object, text(each, "name"), each["from"].as<int>(), each["to"].as<int>(), {}};
                if (const YAML::Node shapes = each["shapes"]; shapes && shapes.IsSequence())
                    for (const YAML::Node& n : shapes) s.eachValue.shapes.push_back(n.as<std::string>());
            } catch (const YAML::Exception&) {
                problems.push_back(fmt::format("{}:{}: eachValue wants {{parameter: scene:/Object, name: N, from: 1, to: 30}}",
                                               file.string(), each.Mark().line + 1));
            }
        }
        if (const YAML::Node set = n["set"]; set) {
            // [{parameter: scene:/Object, name: N, value: V}, ...]
            bool sound = set.IsSequence();
            if (sound)
                for (const YAML::Node& v : set) {
                    if (!v.IsMap() || !v["name"] || !v["value"]) {
                        sound = false;
                        break;
                    }
                    try {
                        auto [scene, object] = splitWhere(text(v, "parameter"), s.scene);
                        s.values.push_back({scene, object, text(v, "name"), v["value"].as<int>()});
                    } catch (const YAML::Exception&) {
                        sound = false;
                        break;
                    }
                }
            if (!sound)
                problems.push_back(fmt::format("{}:{}: set wants a list of {{parameter: scene:/Object, name: N, value: V}}",
                                               file.string(), set.Mark().line + 1));
        }
        if (const YAML::Node taps = n["tapFirst"]; taps) {
            if (!taps.IsSequence())
                problems.push_back(fmt::format("{}:{}: tapFirst wants a list of paths", file.string(), taps.Mark().line + 1));
            else
                for (const YAML::Node& t : taps) s.tapFirst.push_back(t.as<std::string>());
        }
        for (const std::string* name : {&s.scene, &s.over})
            if (!name->empty() && !std::filesystem::exists(scenes / (*name + ".yaml")))
                problems.push_back(fmt::format("{}:{}: no scene file {}.yaml", file.string(), n.Mark().line + 1, *name));
        if (s.scene.empty()) {
            problems.push_back(fmt::format("{}:{}: a screen needs its scene", file.string(), n.Mark().line + 1));
            continue;
        }
        named.insert(s.scene);
        if (const YAML::Node rows = n["eachRowOf"]; rows) {
            // {table: NAME, parameter: scene:/Object}: the screen opened once for each different row of the
            // table, its columns after the first set as the parameters of their names (every map state the
            // chapters leave, from the chapter-map table, so a chapter added there is covered too).
            const std::string table = text(rows, "table");
            auto [scene, object] = splitWhere(text(rows, "parameter"), s.scene);
            const std::filesystem::path csv = scenes.parent_path() / "tables" / (table + ".csv");
            std::vector<CsvRecord> records;
            CsvError error;
            if (table.empty() || object.empty()) {
                problems.push_back(fmt::format("{}:{}: eachRowOf wants {{table: NAME, parameter: scene:/Object}}",
                                               file.string(), rows.Mark().line + 1));
            } else if (!CsvReader::readFile(csv.string(), records, error) || records.size() < 2) {
                problems.push_back(fmt::format("{}:{}: eachRowOf: no rows in {}{}", file.string(), rows.Mark().line + 1,
                                               csv.string(), error.message.empty() ? "" : ": " + error.message));
            } else {
                const std::vector<std::string>& header = records.front().fields;
                std::set<std::vector<std::string>> done;
                for (size_t r = 1; r < records.size(); ++r) {
                    const CsvRecord& row = records[r];
                    std::vector<std::string> key(row.fields.begin() + std::min<size_t>(1, row.fields.size()), row.fields.end());
                    if (!done.insert(key).second) continue;
                    Screen each = s;
                    each.state = fmt::format(" as {} {} of {} leaves it", header.front(),
                                             row.fields.empty() ? "" : row.fields.front(), table);
                    for (size_t c = 1; c < header.size() && c < row.fields.size(); ++c) {
                        int value = 0;
                        const auto [end, ec] = std::from_chars(row.fields[c].data(), row.fields[c].data() + row.fields[c].size(), value);
                        if (ec != std::errc() || end != row.fields[c].data() + row.fields[c].size()) {
                            problems.push_back(fmt::format("{}:{}: {} is not a number", csv.string(), row.line, header[c]));
                            continue;
                        }
                        each.values.push_back({scene, object, header[c], value});
                    }
                    out.push_back(std::move(each));
                }
            }
            continue;
        }
        out.push_back(s);
    }
    if (const YAML::Node none = doc["notScreens"]; none && none.IsSequence())
        for (const YAML::Node& n : none) named.insert(n.as<std::string>());
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(scenes, ec))
        if (entry.path().extension() == ".yaml" && !named.count(entry.path().stem().string()))
            problems.push_back(fmt::format("{}: scene {} is neither a screen to check nor named in notScreens",
                                           file.string(), entry.path().stem().string()));
    return out;
}

// A player who has found every creature and spirit, holds three of each creature and has read the
// tutorial through.
void holdEverything(Engine& engine) {
    Scene* system = engine.findScene("system");
    if (!system) return;
    if (GameObject* o = system->findByPath("/Containers/Scene"))
        if (auto* flags = o->getComponent<ParameterContainer>()) flags->setInt("TutorialStep", 31);
    GameObject* zukan = system->findByPath("/Containers/Zukan");
    GameObject* tentacle = system->findByPath("/Containers/Tentacle");
    auto* flags = zukan ? zukan->getComponent<ParameterContainer>() : nullptr;
    auto* counts = tentacle ? tentacle->getComponent<ParameterContainer>() : nullptr;
    for (int id = 1; id <= 48; ++id) {
        const std::string name = "Item" + std::to_string(id);
        if (flags) flags->setBool(name, true);
        if (counts) counts->setInt(name, 3);
    }
    for (int id = 1; id <= 30; ++id)
        if (flags) flags->setBool("Sprit" + std::to_string(id), true);
}

struct Run {
    const ScreenShape& shape;
    const std::string& language;
    HeadlessRunner& runner;
    DrawListBuilder& builder;
    std::vector<std::string>& problems;
    // What was reported already at this shape and language: a screen opened over another, and every
    // page of a list, would name the same fault again.
    std::set<std::string>& seen;
    // The frame the run's clock stands at, carried from one screen to the next of a shared run.
    long long frame = 0;

    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.frameAt(++frame, 0.25);
    }
    void check(const std::string& screen, const std::string& note = {}) {
        const DrawList list = builder.build(runner.engine());
        for (const LayoutProblem& p : checkDrawnLayout(list, runner.engine()))
            if (seen.insert(p.object + "\n" + p.problem).second)
                problems.push_back(fmt::format("layout: {}{} at {} ({}x{}) in {}: {}: {}", screen, note, shape.name,
                                           shape.width, shape.height, language, p.object, p.problem));
        for (const std::string& p : landscapeTextTooSmall(list))
            if (seen.insert(p).second)
                problems.push_back(fmt::format("layout: {}{} at {} ({}x{}) in {}: {}", screen, note, shape.name, shape.width,
                                               shape.height, language, p));
    }
};

}  // namespace

std::vector<std::string> landscapeTextTooSmall(const DrawList& list) {
    std::vector<std::string> out;
    if (list.width <= list.height) return out;
    const float smallest = float(list.height) * kLandscapeSmallestText;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Text || !item.text || item.color.a <= 0) continue;
        float least = 0;
        std::string text;
        for (const TextLine& line : item.text->lines)
            for (const TextRun& run : line.runs)
                if (!run.text.empty() && (least == 0 || run.style.size < least)) {
                    least = run.style.size;
                    text = run.text;
                }
        if (least > 0 && least < smallest - 0.01f) {
            if (text.size() > 40) text = text.substr(0, 37) + "...";
            out.push_back(fmt::format("{}: text \"{}\" drawn at {:.1f} px, under the {:.1f} px a landscape screen of {} "
                                      "px keeps at least", item.path, text, least, smallest, list.height));
        }
    }
    return out;
}

std::vector<std::string> checkScreenLayouts(const LayoutCheckOptions& options) {
    std::vector<std::string> problems;
    const ContentFolder content(options.contentDir.empty() ? ContentFolder::defaultRoot() : options.contentDir);
    const std::filesystem::path scenes = content.resolve("scenes");
    std::vector<Screen> screens = readScreens(content.resolve("layout.yaml"), scenes, problems);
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
    const std::filesystem::path saves = scratch / fmt::format("hollowmere-layout-{}", ::getpid());
    int runs = 0;
    for (const ScreenShape& shape : options.shapes)
        for (const std::string& language : options.languages) {
            fonts.setLanguage(language);
            std::set<std::string> seen;
            Log log;
            log.setStderr(false);
            std::map<HeadlessRunner*, long long> frameOf;
            auto startRun = [&](const Screen& screen) -> std::unique_ptr<HeadlessRunner> {
                // A save folder of its own: a run that is still open holds its folder.
                const std::filesystem::path folder = saves / std::to_string(runs++);
                std::filesystem::remove_all(folder);
                // A fixed start and seed: every run of the check sees the same seeds in the same places.
                auto runner = std::make_unique<HeadlessRunner>(DateTime::fromCivil(2026, 1, 1, 9), log, 7, content);
                runner->engine().setScreen(
                    Engine::ScreenInfo::of(shape.width, shape.height, shape.left, shape.top, shape.right, shape.bottom));
                const std::string& first = screen.over.empty() ? screen.scene : screen.over;
                if (!runner->boot(folder, first) || !runner->session().hasScreen()) {
                    problems.push_back(fmt::format("layout: {} cannot be loaded", first));
                    return std::unique_ptr<HeadlessRunner>();
                }
                runner->session().setLanguage(language);
                if (!screen.firstStart) holdEverything(runner->engine());
                for (const Screen::Value& v : screen.values) {
                    ParameterContainer* container = containerWith(runner->engine(), v.scene, v.object, v.name);
                    if (!container) {
                        problems.push_back(fmt::format("layout: {}: no parameter {} at {}:{} to set", screen.scene, v.name,
                                                       v.scene, v.object));
                        return std::unique_ptr<HeadlessRunner>();
                    }
                    container->setInt(v.name, v.value);
                }
                // Read as a screen starts (the map's figures): the screen opens anew with the values set.
                if (!screen.values.empty() && !runner->engine().loadScene(first, LoadSceneMode::Single)) {
                    problems.push_back(fmt::format("layout: {} cannot be loaded again", first));
                    return std::unique_ptr<HeadlessRunner>();
                }
                return runner;
            };
            // Taps the screen's tapThrough object while it shows, checking after each tap.
            auto tapThrough = [&](const Screen& screen, HeadlessRunner* runner, Run& run, const std::string& note) {
                if (screen.tapThrough.empty()) return;
                constexpr int kMostTaps = 60;
                for (int k = 1; k <= kMostTaps; ++k) {
                    Scene* scene = runner->engine().findScene(screen.scene);
                    GameObject* o = scene ? scene->findByPath(screen.tapThrough) : nullptr;
                    if (!o) {
                        if (k == 1) problems.push_back(fmt::format("layout: {}: nothing to tap at {}", screen.scene, screen.tapThrough));
                        return;
                    }
                    if (!o->activeInHierarchy()) return;
                    runner->engine().click(*o);
                    run.frames(2);
                    run.check(screen.scene, fmt::format("{} after {} taps on {}", note, k, screen.tapThrough));
                }
            };
            auto checkScreen = [&](const Screen& screen, HeadlessRunner* runner, Run& run) {
                const auto& sweepShapes = screen.eachValue.shapes;
                const bool sweepHere = sweepShapes.empty() ||
                                       std::find(sweepShapes.begin(), sweepShapes.end(), shape.name) != sweepShapes.end();
                const auto& each = screen.eachValue;
                ParameterContainer* container = nullptr;
                if (each.to >= each.from) {
                    // The value must be one the screen reads, or every pass would check the same empty screen.
                    container = containerWith(runner->engine(), each.scene, each.object, each.name);
                    if (!container || screen.over.empty()) {
                        problems.push_back(fmt::format("layout: {}: no parameter {} at {}:{} to set", screen.scene,
                                                       each.name, each.scene, each.object));
                        return;
                    }
                    // Elsewhere the screen opens once, as the game opens it: with a value set.
                    if (!sweepHere) container->setInt(each.name, each.from);
                }
                if (each.to >= each.from && sweepHere) {
                    // Each value on a screen opened afresh, as the game opens it once the value is set.
                    for (int v = each.from; v <= each.to; ++v) {
                        container->setInt(each.name, v);
                        if (!runner->engine().loadScene(screen.scene, LoadSceneMode::Additive)) break;
                        run.frames(3);
                        run.check(screen.scene, fmt::format(" with {} {}", each.name, v));
                        tapThrough(screen, runner, run, fmt::format(" with {} {}", each.name, v));
                        runner->engine().unloadScene(screen.scene);
                        run.frames(1);
                    }
                    return;
                }
                if (!screen.over.empty()) {
                    if (!runner->engine().loadScene(screen.scene, LoadSceneMode::Additive)) {
                        problems.push_back(fmt::format("layout: {} cannot be loaded over {}", screen.scene, screen.over));
                        return;
                    }
                    run.frames(4);
                }
                Scene* scene = runner->engine().findScene(screen.scene);
                std::string note = screen.state;
                for (const std::string& path : screen.tapFirst) {
                    GameObject* o = scene ? scene->findByPath(path) : nullptr;
                    if (!o) {
                        problems.push_back(fmt::format("layout: {}: nothing to tap at {}", screen.scene, path));
                        return;
                    }
                    runner->engine().click(*o);
                    run.frames(2);
                    note += " after a tap on " + path;
                }
                run.check(screen.scene, note);
                tapThrough(screen, runner, run, note);
                if (screen.tapEach.empty()) return;
                GameObject* list = scene ? scene->findByPath(screen.tapEach) : nullptr;
                if (!list) {
                    problems.push_back(fmt::format("layout: {}: no list at {}", screen.scene, screen.tapEach));
                    return;
                }
                // Each entry's tap target, as the player would tap it.
                std::vector<std::weak_ptr<GameObject>> entries;
                for (auto& child : list->children()) {
                    GameObject* found = nullptr;
                    child->forEachInTree([&](GameObject& o) {
                        if (!found && o.activeInHierarchy() && (o.getComponent<TapTransition>() || o.getComponent<Button>()))
                            found = &o;
                    });
                    if (found) entries.push_back(found->weak_from_this());
                }
                for (auto& weak : entries) {
                    auto entry = weak.lock();
                    if (!entry) return;
                    runner->engine().click(*entry);
                    run.frames(2);
                    run.check(screen.scene, " after a tap on " + entry->path());
                }
            };
            // Screens opened over the main screen share one run: each is opened, checked and closed
            // again. The main screen itself, a first start and a screen over another get a run of their own.
            std::unique_ptr<HeadlessRunner> shared;
            std::unique_ptr<DrawListBuilder> sharedBuilder;
            for (const Screen& screen : screens) {
                const bool share = screen.over == "main" && !screen.firstStart && screen.values.empty();
                std::unique_ptr<HeadlessRunner> own;
                std::unique_ptr<DrawListBuilder> ownBuilder;
                HeadlessRunner* runner = share ? shared.get() : nullptr;
                if (!runner) {
                    own = startRun(screen);
                    if (!own) continue;
                    ownBuilder = std::make_unique<DrawListBuilder>(&own->sprites(), measurer);
                    ownBuilder->setLanguage(language);
                    runner = own.get();
                }
                DrawListBuilder& builder = own ? *ownBuilder : *sharedBuilder;
                Run run{shape, language, *runner, builder, problems, seen, frameOf[runner]};
                if (own) run.frames(20);  // long enough for seeds to drop and lists to fill
                checkScreen(screen, runner, run);
                frameOf[runner] = run.frame;
                if (share && own) {
                    shared = std::move(own);
                    sharedBuilder = std::move(ownBuilder);
                }
                if (share) {
                    // Closed again for the next screen, if it is still open.
                    if (runner->engine().findScene(screen.scene)) runner->engine().unloadScene(screen.scene);
                    run.frames(1);
                    frameOf[runner] = run.frame;
                }
            }
        }
    std::filesystem::remove_all(saves);
    return problems;
}

}  // namespace hm

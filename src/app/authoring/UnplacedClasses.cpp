/*
 * Walks the objects of the built scenes, notes the class name of each component, and sets the
 * result against the registry and the list in unplaced.yaml. placeClasses takes the examples from
 * that list, then gathers placements through a callback handed to checkSceneFiles; registered
 * names left without a scene are the unplaced ones. checkUnplaced compares those with the list's
 * reasons, and runContentUnplaced prints the outcome. Problems are gathered as lines of text, so
 * one run can report several. The registry has to be filled first, since it decides which classes
 * are looked for.
 */
#include "app/authoring/UnplacedClasses.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "app/CommandLine.h"
#include "app/GameClasses.h"
#include "platform/core/ContentFolder.h"
#include "platform/load/SceneLoader.h"

namespace hm {

namespace {

// The content of unplaced.yaml. reasons and lines are filled together and share their keys, which
// is why lines.at() can be called for a name found in reasons. A reason is empty when the file
// gives none that can be used.
struct UnplacedFile {
    std::set<std::string> examples;
    std::map<std::string, std::string> reasons;
    std::map<std::string, int> lines;
};

UnplacedFile readUnplacedFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
    UnplacedFile out;
    // No file means an empty list, not a problem in itself; each unplaced class is then reported
    // as having no reason.
    if (!std::filesystem::exists(file)) return out;
    YAML::Node doc;
    try {
        doc = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        problems.push_back(fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg));
        return out;
    }
    if (const YAML::Node examples = doc["examples"]) {
        if (!examples.IsSequence())
            problems.push_back(fmt::format("{}:{}: examples wants a list of scene names", file.string(),
                                           examples.Mark().line + 1));
        else
            for (const YAML::Node& n : examples) out.examples.insert(n.as<std::string>());
    }
    if (const YAML::Node classes = doc["classes"]) {
        if (!classes.IsMap()) {
            problems.push_back(fmt::format("{}:{}: classes wants CLASS: \"reason\" lines", file.string(),
                                           classes.Mark().line + 1));
            // The examples read above are still returned, so those scenes stay left out.
            return out;
        }
        for (const auto& kv : classes) {
            const std::string name = kv.first.as<std::string>();
            const int line = kv.first.Mark().line + 1;
            // IsScalar comes first because converting a list or a map to a string throws. A bare
            // "CLASS:" is null, not a scalar, and lands here too.
            if (!kv.second.IsScalar() || kv.second.as<std::string>().empty())
                problems.push_back(fmt::format("{}:{}: {} wants a reason", file.string(), line, name));
            // Kept even without a reason, so checkUnplaced does not report the same class again as
            // missing from the list.
            out.reasons[name] = kv.second.IsScalar() ? kv.second.as<std::string>() : "";
            out.lines[name] = line;
        }
    }
    return out;
}

// Takes in the object and everything below it. The scene goes into a set, so a class used five
// times in one scene lists it once.
void collect(const GameObject& object, const std::string& scene, ClassPlacement& placement) {
    for (const auto& c : object.components()) placement.scenesOf[c->className()].insert(scene);
    for (const auto& child : object.children()) collect(*child, scene, placement);
}

std::filesystem::path unplacedFileOf(const std::string& contentDir) {
    return std::filesystem::path(contentDir) / "unplaced.yaml";
}

}  // namespace

ClassPlacement placeClasses(const std::string& contentDir, const ClassRegistry& registry) {
    ClassPlacement placement;
    const UnplacedFile listed = readUnplacedFile(unplacedFileOf(contentDir), placement.problems);
    const std::string scenes = (std::filesystem::path(contentDir) / "scenes").string();
    // An example scene is skipped only for placement; checkSceneFiles still goes over its file and
    // its problems are kept. Templates count like roots, so a class found only in a template is
    // placed.
    const auto built = [&](const Scene& scene) {
        if (listed.examples.count(scene.name())) return;
        for (const auto& root : scene.roots()) collect(*root, scene.name(), placement);
        for (const auto& t : scene.templates()) collect(*t, scene.name(), placement);
    };
    for (const SceneProblem& p : checkSceneFiles(scenes, registry, built)) placement.problems.push_back(p.text());
    // Has to follow checkSceneFiles, whose callback fills scenesOf; before it every class would
    // look unplaced.
    for (const std::string& name : registry.names())
        if (!placement.scenesOf.count(name)) placement.unplaced.push_back(name);
    return placement;
}

std::vector<std::string> checkUnplaced(const std::string& contentDir, const ClassRegistry& registry) {
    ClassPlacement placement = placeClasses(contentDir, registry);
    // Only the problems are moved out; unplaced and scenesOf are still needed below.
    std::vector<std::string> problems = std::move(placement.problems);
    const std::filesystem::path file = unplacedFileOf(contentDir);
    const UnplacedFile listed = readUnplacedFile(file, problems);
    for (const std::string& name : placement.unplaced)
        if (!listed.reasons.count(name))
            problems.push_back(fmt::format("{}: {} is placed in no shipped scene and has no reason here", file.string(),
                                           name));
    // The opposite direction: entries of the list that no longer hold. An unregistered name is
    // reported as such before its placement is looked at. For a placed one, begin() of the sorted
    // set names the first scene in order, so the message is the same on each run.
    for (const auto& [name, reason] : listed.reasons) {
        if (!registry.find(name))
            problems.push_back(
                fmt::format("{}:{}: {} is not a class the game registers", file.string(), listed.lines.at(name), name));
        else if (placement.scenesOf.count(name))
            problems.push_back(fmt::format("{}:{}: {} is placed now (in {}): take it out of this list", file.string(),
                                           listed.lines.at(name), name, *placement.scenesOf.at(name).begin()));
    }
    return problems;
}

int runContentUnplaced(const Invocation& inv) {
    ClassRegistry classes;
    registerGameClasses(classes);
    const std::string dir = inv.args.empty() ? ContentFolder::defaultRoot() : inv.args.front();
    if (!std::filesystem::is_directory(dir)) {
        *inv.err << "hollowmere content unplaced: " << dir << " is not a folder\n";
        return 1;
    }
    std::vector<std::string> problems;
    const UnplacedFile listed = readUnplacedFile(unplacedFileOf(dir), problems);
    const ClassPlacement placement = placeClasses(dir, classes);
    for (const std::string& name : placement.unplaced) {
        const auto it = listed.reasons.find(name);
        *inv.out << fmt::format("{}: {}\n", name, it == listed.reasons.end() ? "(no reason given)" : it->second);
    }
    // Assigned, not appended: checkUnplaced reads the list again itself, so what the first read
    // put here is replaced.
    problems = checkUnplaced(dir, classes);
    for (const std::string& p : problems) *inv.err << p << "\n";
    *inv.out << fmt::format("content unplaced: {} of {} classes are placed in no shipped scene\n",
                            placement.unplaced.size(), classes.names().size());
    // Unplaced classes that have their reasons do not fail the command; a single problem line
    // does.
    return problems.empty() ? 0 : 1;
}

}  // namespace hm

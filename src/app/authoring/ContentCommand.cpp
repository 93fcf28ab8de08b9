/*
 * Checks a content folder's tables, scene files and pictures and prints what is wrong, lists its
 * scenes, and prints the reference of the scene classes. The checks gather one list of problems,
 * the report functions print it and turn it into a yes or no, and the commands turn that into an
 * exit code. Where the classes are needed, a fresh registry is filled first, so no registry is
 * shared between calls.
 */
#include "app/authoring/ContentCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/CommandLine.h"
#include "app/GameClasses.h"
#include "app/authoring/SceneLoadCycles.h"
#include "app/authoring/ScreenLayoutCheck.h"
#include "data/ContentCheck.h"
#include "data/NameCheck.h"
#include "platform/core/ClassReference.h"
#include "platform/core/ContentFolder.h"
#include "platform/load/SceneLoader.h"
#include "platform/draw/SpriteAddressLoader.h"

namespace hm {

// Tables and pictures are checked even where there is no scenes folder; the three scene checks are
// then skipped. Problems keep the order of the checks, not of file or line.
ContentProblems checkContent(const std::string& contentDir, const ClassRegistry& classes) {
    ContentProblems problems = checkTables(contentDir);
    const std::string scenes = (std::filesystem::path(contentDir) / "scenes").string();
    if (std::filesystem::is_directory(scenes)) {
        // checkSceneFiles fills this list as it goes and checkNames reads it afterwards, so the
        // two must stay in this order.
        std::vector<NamedUse> uses;
        for (const SceneProblem& p : checkSceneFiles(scenes, classes, {}, &uses))
            problems.push_back({p.file, p.line, p.message});
        for (ContentProblem& p : checkNames(contentDir, uses)) problems.push_back(std::move(p));
        for (ContentProblem& p : checkSceneLoadCycles(scenes)) problems.push_back(std::move(p));
    }
    for (ContentProblem& p : checkPictureSizes(std::filesystem::path(contentDir) / "art")) problems.push_back(std::move(p));
    return problems;
}

bool reportContent(const std::string& contentDir, std::ostream& err) {
    ClassRegistry classes;
    registerGameClasses(classes);
    ContentProblems problems = checkContent(contentDir, classes);
    for (const ContentProblem& p : problems) err << p.text() << "\n";
    return problems.empty();
}

bool reportTables(const std::string& contentDir, std::ostream& err) {
    ContentProblems problems = checkTables(contentDir);
    for (const ContentProblem& p : problems) err << p.text() << "\n";
    return problems.empty();
}

std::vector<std::string> sceneNames(const std::string& contentDir) {
    std::vector<std::string> names;
    // With an error code, a missing scenes folder gives an empty list instead of an exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(contentDir) / "scenes", ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".yaml") continue;
        // A scene file says which scene it is on a line of its own; a file of pieces has no such line.
        std::ifstream in(entry.path());
        // The key has to start the line: an indented "scene:" does not count. The name returned is
        // the file's stem, not what follows the key, and stopping at the first match keeps a file
        // from being listed twice.
        for (std::string line; std::getline(in, line);)
            if (line.rfind("scene:", 0) == 0) {
                names.push_back(entry.path().stem().string());
                break;
            }
    }
    // Directory order is unspecified, so sorting makes the answer the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

int runContentCheck(const Invocation& inv) {
    if (!inv.args.empty() && inv.has("--content-dir")) {
        *inv.err << "hollowmere: 'content check' takes its folder once: DIR or --content-dir DIR\n";
        return kExitUsage;
    }
    const std::string dir = inv.args.empty() ? ContentFolder::defaultRoot() : inv.args.front();
    if (!std::filesystem::is_directory(dir)) {
        *inv.err << "hollowmere content check: " << dir << " is not a folder\n";
        return 1;
    }
    // The problems are this command's result, so they go to the normal output. The layout check
    // below runs only on content that passed.
    if (!reportContent(dir, *inv.out)) return 1;
    *inv.out << fmt::format("content check: {}: {} tables and the scene files are sound\n", dir, std::size(kTableFiles));
    if (!inv.has("--layout")) return 0;
    LayoutCheckOptions options;
    options.contentDir = dir;
    const std::vector<std::string> problems = checkScreenLayouts(options);
    for (const std::string& p : problems) *inv.out << p << "\n";
    if (!problems.empty()) return 1;
    *inv.out << fmt::format("content check: every screen fits at {} shapes in {} languages\n", options.shapes.size(),
                            options.languages.size());
    return 0;
}

int runContentClasses(const Invocation& inv) {
    ClassRegistry classes;
    registerGameClasses(classes);
    if (!inv.args.empty()) {
        const ClassRegistry::Entry* entry = classes.find(inv.args.front());
        if (!entry) {
            *inv.err << fmt::format("hollowmere content classes: no class \"{}\" (run it without a name for all)\n",
                                    inv.args.front());
            return 1;
        }
        *inv.out << classReferenceText(describeClass(*entry));
        return 0;
    }
    // The names come from the registry itself, so the result of find is used without the check a
    // typed name needs above.
    for (const std::string& name : classes.names()) *inv.out << classReferenceText(describeClass(*classes.find(name))) << "\n";
    return 0;
}

}  // namespace hm

#include "app/authoring/SceneLoadCycles.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "glue/FlowSceneLoad.h"
#include "glue/FlowSceneLoadAsync.h"
#include "platform/load/ScenePrefetch.h"

namespace hm {

namespace {

namespace fs = std::filesystem;

// A mapping's member, or an undefined node (yaml-cpp throws when a missing member is asked its kind).
YAML::Node member(const YAML::Node& map, const char* key) {
    if (!map.IsMap()) return YAML::Node(YAML::NodeType::Undefined);
    const YAML::Node found = map[key];
    return found.IsDefined() ? found : YAML::Node(YAML::NodeType::Undefined);
}
bool isScalar(const YAML::Node& n) { return n.IsDefined() && n.IsScalar(); }
bool isList(const YAML::Node& n) { return n.IsDefined() && n.IsSequence(); }

struct Load {
    std::string from, to;
    std::string file;  // where the command is written: the scene's file, or a pieces file it places from
    int line = 0;
    std::string command;
};

// Reads the loads each scene file asks for, following the pieces it places as the loader does.
class LoadFinder {
public:
    explicit LoadFinder(std::string dir) : dir_(std::move(dir)) {}

    std::vector<Load> loads;

    void scene(const std::string& name, const std::string& file, const YAML::Node& root) {
        files_[file] = root;
        objectsLeft_ = kMostObjects;
        for (const char* list : {"objects", "templates"}) objects(name, file, member(root, list), 0);
    }

private:
    // As the loader's bounds: a file past them is refused there, and aliases could make it endless here.
    static constexpr int kMostDepth = 64;
    static constexpr int kMostObjects = 20000;

    std::optional<YAML::Node> fileRoot(const std::string& file) {
        if (auto it = files_.find(file); it != files_.end()) return it->second;
        auto parsed = parseSceneFile(file);
        auto& slot = files_[file];
        if (parsed.root) slot = *parsed.root;
        return parsed.root;
    }

    void objects(const std::string& scene, const std::string& file, const YAML::Node& list, int depth) {
        if (!isList(list) || depth > kMostDepth) return;
        for (const auto& entry : list) object(scene, file, entry, depth);
    }

    void object(const std::string& scene, const std::string& file, const YAML::Node& entry, int depth) {
        if (!entry.IsMap() || objectsLeft_ <= 0) return;
        --objectsLeft_;
        if (const YAML::Node placed = member(entry, "piece"); isScalar(placed)) piece(scene, file, placed.Scalar(), depth + 1);
        if (const YAML::Node list = member(entry, "components"); isList(list))
            for (const auto& c : list) component(scene, file, c);
        objects(scene, file, member(entry, "children"), depth + 1);
    }

    // "Name" among this file's pieces, "lib:Name" among those of lib.yaml.
    void piece(const std::string& scene, const std::string& file, const std::string& text, int depth) {
        if (depth > kMostDepth) return;
        std::string from = file, name = text;
        if (const size_t colon = text.find(':'); colon != std::string::npos) {
            from = (fs::path(dir_) / (text.substr(0, colon) + ".yaml")).string();
            name = text.substr(colon + 1);
        }
        const auto root = fileRoot(from);
        if (!root || !root->IsMap()) return;
        if (const YAML::Node list = member(*root, "pieces"); isList(list))
            for (const auto& p : list)
                if (const YAML::Node n = member(p, "name"); isScalar(n) && n.Scalar() == name) object(scene, from, p, depth);
    }

    void component(const std::string& scene, const std::string& file, const YAML::Node& c) {
        const YAML::Node cls = member(c, "class");
        if (!isScalar(cls) || (cls.Scalar() != FlowSceneLoad::kClassName && cls.Scalar() != FlowSceneLoadAsync::kClassName))
            return;
        const YAML::Node fields = member(c, "fields");
        const YAML::Node addNode = member(fields, "Add"), to = member(fields, "SceneName");
        bool add = false;
        if (!isScalar(addNode) || !YAML::convert<bool>::decode(addNode, add) || !add) return;
        if (!isScalar(to) || to.Scalar().empty()) return;
        const YAML::Mark mark = c.Mark();
        loads.push_back({scene, to.Scalar(), file, mark.is_null() ? 0 : mark.line + 1, cls.Scalar()});
    }

    std::string dir_;
    std::map<std::string, YAML::Node> files_;
    int objectsLeft_ = 0;
};

// The scenes from `from` to `to` along the loads, both ends included; none when `to` cannot be reached.
std::optional<std::vector<std::string>> path(const std::multimap<std::string, std::string>& next,
                                             const std::string& from, const std::string& to) {
    std::map<std::string, std::string> cameFrom{{from, ""}};
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        if (at == to) {
            std::vector<std::string> out;
            for (std::string s = to; !s.empty(); s = cameFrom[s]) out.push_back(s);
            std::reverse(out.begin(), out.end());
            return out;
        }
        auto [first, last] = next.equal_range(at);
        for (auto it = first; it != last; ++it)
            if (cameFrom.emplace(it->second, at).second) queue.push_back(it->second);
    }
    return std::nullopt;
}

}  // namespace

ContentProblems checkSceneLoadCycles(const std::string& scenesDir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(scenesDir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".yaml") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    LoadFinder finder(scenesDir);
    for (const std::string& file : files) {
        const auto parsed = parseSceneFile(file);
        // A file of pieces only is no scene; its pieces count where they are placed.
        // A file the loader refuses is reported by its own check; what can be read of it is still followed.
        try {
            if (parsed.root && member(*parsed.root, "scene").IsDefined())
                finder.scene(fs::path(file).stem().string(), file, *parsed.root);
        } catch (const YAML::Exception&) {
        }
    }
    std::multimap<std::string, std::string> next;
    for (const Load& l : finder.loads) next.emplace(l.from, l.to);
    ContentProblems problems;
    for (const Load& l : finder.loads) {
        const auto back = path(next, l.to, l.from);
        if (!back) continue;
        std::string cycle = l.from;
        for (const std::string& s : *back) cycle += " -> " + s;
        problems.push_back({l.file, l.line,
                            l.to == l.from
                                ? fmt::format("{} loads scene \"{}\" beside itself: {} is a scene load cycle, which "
                                              "would never end",
                                              l.command, l.to, cycle)
                                : fmt::format("{} loads scene \"{}\" beside \"{}\", which it loads again: {} is a "
                                              "scene load cycle, which would never end",
                                              l.command, l.to, l.from, cycle)});
    }
    return problems;
}

}  // namespace hm

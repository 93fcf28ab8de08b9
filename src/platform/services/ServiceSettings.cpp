/*
 * Parses the settings file with yaml-cpp and copies each known key into a struct that starts out
 * holding the defaults. A file that is missing, unparsable or not a mapping yields one problem and
 * the defaults untouched. Otherwise each entry is judged by itself: a bad value adds a problem and
 * leaves its field alone, while the loop goes on, so one run reports the faults of several
 * entries.
 */
#include "platform/services/ServiceSettings.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

namespace hm {

namespace {

int lineOf(const YAML::Node& node) { return node.Mark().line >= 0 ? node.Mark().line + 1 : 0; }

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ServiceSettings ServiceSettings::load(const std::string& path, ContentProblems& problems) {
    ServiceSettings out;
    auto problem = [&](const YAML::Node& at, const std::string& message) {
        problems.push_back({path, at ? lineOf(at) : 0, message});
    };
    YAML::Node root;
    try {
        if (!std::filesystem::exists(path)) {
            problems.push_back({path, 0, "no such file"});
            return out;
        }
        root = YAML::LoadFile(path);
    } catch (const YAML::Exception& e) {
        problems.push_back({path, e.mark.line >= 0 ? e.mark.line + 1 : 0, e.msg});
        return out;
    }
    // An empty file loads as a null node, which is not a map, so it is reported here too.
    if (!root.IsMap()) {
        problems.push_back({path, root ? lineOf(root) : 0, "expected a mapping of settings"});
        return out;
    }
    for (const auto& entry : root) {
        const YAML::Node keyNode = entry.first;
        const YAML::Node value = entry.second;
        // The fallback keeps a key that is not a scalar from throwing; it ends up reported as not
        // a setting.
        const std::string key = keyNode.as<std::string>("");
        if (key == "advertGameId") {
            const std::string id = value.IsScalar() ? value.as<std::string>() : std::string();
            if (!allDigits(id)) problem(value, "advertGameId: expected a string of decimal digits");
            else out.advertGameId = id;
        } else if (key == "advertPlacements") {
            if (!value.IsSequence()) {
                problem(value, "advertPlacements: expected a list of placement names");
                continue;
            }
            // Names gather aside so that one bad entry keeps the whole default list, while every
            // bad entry still gets its own problem. An empty list passes and replaces the defaults
            // with no placements.
            std::vector<std::string> names;
            bool ok = true;
            for (const auto& n : value) {
                if (!n.IsScalar() || n.as<std::string>().empty()) {
                    problem(n, "advertPlacements: expected a placement name");
                    ok = false;
                } else {
                    names.push_back(n.as<std::string>());
                }
            }
            if (ok) out.advertPlacements = std::move(names);
        } else if (key == "advertSeconds") {
            // Stays -1 for a list, a map or text such as "abc", so these fail the same check as a
            // negative number; 0 passes.
            int seconds = -1;
            if (value.IsScalar()) {
                try {
                    seconds = value.as<int>();
                } catch (const YAML::Exception&) {
                }
            }
            if (seconds < 0) problem(value, "advertSeconds: expected a whole number of seconds, 0 or more");
            else out.advertSeconds = seconds;
        } else if (key == "advertScene") {
            const std::string name = value.IsScalar() ? value.as<std::string>() : std::string();
            // A scene name, never a path: the scene loader takes it as a file of the scenes folder.
            if (name.empty() || name.find_first_of("/\\.#:@") != std::string::npos)
                problem(value, "advertScene: expected the name of a scene file, without a folder or extension");
            else out.advertScene = name;
        } else if (key == "storePageLink") {
            if (!value.IsScalar()) problem(value, "storePageLink: expected a link");
            else out.storePageLink = value.as<std::string>();
        } else {
            problem(keyNode, fmt::format("{}: not a setting", key));
        }
    }
    return out;
}

}  // namespace hm

#include "app/ScriptedTaps.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "glue/BackTarget.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace hm {

bool isObjectPath(const std::string& text) {
    return text.rfind("/", 0) == 0 || text.rfind("tag:", 0) == 0 || text.find(":/") != std::string::npos;
}

std::optional<std::vector<ScriptedTap>> readTapScript(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("{}: cannot be read", file);
        return std::nullopt;
    }
    std::vector<ScriptedTap> taps;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::string at, path, times, extra;
        words >> at >> path >> times >> extra;
        errno = 0;
        char* end = nullptr;
        const double seconds = std::strtod(at.c_str(), &end);
        if (errno != 0 || !end || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
            error = fmt::format("{}:{}: seconds: wants a number of seconds, 0 or more, got '{}'", file, number, at);
            return std::nullopt;
        }
        if (path.empty() || !isObjectPath(path)) {
            error = fmt::format("{}:{}: path: wants an object path such as /UI/TreeTap or tag:shoku, got '{}'", file,
                                number, path);
            return std::nullopt;
        }
        long count = 1;
        if (!times.empty()) {
            count = std::strtol(times.c_str(), &end, 10);
            if (!end || *end != '\0' || count < 1 || count > 100000) {
                error = fmt::format("{}:{}: times: wants a whole number from 1 to 100000, got '{}'", file, number, times);
                return std::nullopt;
            }
        }
        if (!extra.empty()) {
            error = fmt::format("{}:{}: unexpected '{}' after the tap", file, number, extra);
            return std::nullopt;
        }
        for (long i = 0; i < count; ++i) taps.push_back({seconds, path});
    }
    std::stable_sort(taps.begin(), taps.end(), [](const ScriptedTap& a, const ScriptedTap& b) { return a.at < b.at; });
    return taps;
}

std::vector<GameObject*> resolveTapPath(Engine& engine, const std::string& path) {
    if (path.rfind("tag:", 0) == 0) return engine.findAllWithTag(path.substr(4));
    std::vector<GameObject*> out;
    auto usable = [](GameObject* o) { return o && o->activeInHierarchy() && !o->pendingDestroy(); };
    if (const size_t colon = path.find(":/"); colon != std::string::npos && path.front() != '/') {
        if (Scene* scene = engine.findScene(path.substr(0, colon)))
            if (GameObject* o = scene->findByPath(path.substr(colon + 1)); usable(o)) out.push_back(o);
        return out;
    }
    for (Scene* scene : engine.scenes())
        if (scene->isLoaded())
            if (GameObject* o = scene->findByPath(path); usable(o)) {
                out.push_back(o);
                break;
            }
    return out;
}

bool tapPath(Engine& engine, const std::string& path) {
    // "back" is the back key, as Escape or the system's back gesture give it.
    if (path == "back") return pressBack(engine);
    const std::vector<GameObject*> objects = resolveTapPath(engine, path);
    if (objects.empty()) {
        engine.log().warning(fmt::format("tap: nothing at {}", path));
        return false;
    }
    for (GameObject* o : objects) engine.click(*o);
    return true;
}

}  // namespace hm

#include "platform/ScenePrefetch.h"

namespace hm {

ParsedSceneFile parseSceneFile(const std::string& file) {
    ParsedSceneFile parsed;
    try {
        parsed.root = YAML::LoadFile(file);
    } catch (const YAML::BadFile&) {
        parsed.problems.push_back({file, 0, "cannot read the file"});
    } catch (const YAML::Exception& e) {
        parsed.problems.push_back({file, e.mark.is_null() ? 0 : e.mark.line + 1, e.msg});
    }
    return parsed;
}

ScenePrefetch::~ScenePrefetch() {
    // A parse still running reads only its own file; wait for it rather than leave it behind.
    for (auto& [file, f] : pending_)
        if (f.valid()) f.wait();
}

void ScenePrefetch::start(const std::vector<std::string>& files) {
    std::lock_guard lock(mutex_);
    for (const std::string& file : files)
        if (!pending_.count(file)) pending_.emplace(file, std::async(std::launch::async, [file] { return parseSceneFile(file); }));
}

std::optional<ParsedSceneFile> ScenePrefetch::take(const std::string& file) {
    std::future<ParsedSceneFile> f;
    {
        std::lock_guard lock(mutex_);
        auto it = pending_.find(file);
        if (it == pending_.end()) return std::nullopt;
        f = std::move(it->second);
        pending_.erase(it);
    }
    return f.get();
}

}  // namespace hm

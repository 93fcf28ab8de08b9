#include "platform/load/ScenePrefetch.h"

#include <future>
#include <map>
#include <mutex>

#include "platform/basics/FreedPages.h"

namespace hm {

struct ScenePrefetch::Pending {
    std::mutex mutex;
    std::map<std::string, std::future<ParsedSceneFile>> files;
    std::map<std::string, std::shared_future<ParsedSceneFile>> shared;
    std::future<void> release;
};

ScenePrefetch::ScenePrefetch() : pending_(std::make_unique<Pending>()) {}

ScenePrefetch::~ScenePrefetch() {
    // A parse still running reads only its own file; wait for it rather than leave it behind.
    for (auto& [file, f] : pending_->files)
        if (f.valid()) f.wait();
    for (auto& [file, f] : pending_->shared) f.wait();
    if (pending_->release.valid()) pending_->release.wait();
}

void ScenePrefetch::start(const std::vector<std::string>& files) {
    std::lock_guard lock(pending_->mutex);
    for (const std::string& file : files)
        if (!pending_->files.count(file)) pending_->files.emplace(file, std::async(std::launch::async, [file] { return parseSceneFile(file); }));
}

void ScenePrefetch::startShared(const std::vector<std::string>& files) {
    std::lock_guard lock(pending_->mutex);
    for (const std::string& file : files)
        if (!pending_->shared.count(file))
            pending_->shared.emplace(file, std::async(std::launch::async, [file] { return parseSceneFile(file); }).share());
}

std::optional<ParsedSceneFile> ScenePrefetch::take(const std::string& file) {
    std::future<ParsedSceneFile> f;
    std::shared_future<ParsedSceneFile> shared;
    {
        std::lock_guard lock(pending_->mutex);
        if (auto it = pending_->files.find(file); it != pending_->files.end()) {
            f = std::move(it->second);
            pending_->files.erase(it);
        } else if (auto s = pending_->shared.find(file); s != pending_->shared.end()) {
            shared = s->second;
        } else {
            return std::nullopt;
        }
    }
    // A shared tree is only read by the builds (all on the main thread), so each takes the same nodes.
    return f.valid() ? f.get() : shared.get();
}

void ScenePrefetch::releaseFreedParses() {
    // On a thread of its own: the pages are the workers' arenas', so the main thread goes on meanwhile.
    std::lock_guard lock(pending_->mutex);
    for (auto& [file, f] : pending_->shared) f.wait();
    pending_->shared.clear();
    if (!pending_->release.valid()) pending_->release = std::async(std::launch::async, giveFreedPagesBack);
}

}  // namespace hm

/*
 * Parses scene files on background threads so that a later request finds the work begun or done.
 * start launches a task for each file not already pending, and take removes that task and waits
 * for its result. One mutex guards the map both use.
 */
#include "platform/ScenePrefetch.h"

#include <future>
#include <map>
#include <mutex>

#include "platform/FreedPages.h"

namespace hm {

struct ScenePrefetch::Pending {
    std::mutex mutex;
    std::map<std::string, std::future<ParsedSceneFile>> files;
};

ScenePrefetch::ScenePrefetch() : pending_(std::make_unique<Pending>()) {}

ScenePrefetch::~ScenePrefetch() {
    // A parse still running reads only its own file; wait for it rather than leave it behind.
    for (auto& [file, f] : pending_->files)
        if (f.valid()) f.wait();
}

void ScenePrefetch::start(const std::vector<std::string>& files) {
    std::lock_guard lock(pending_->mutex);
    for (const std::string& file : files)
        if (!pending_->files.count(file)) pending_->files.emplace(file, std::async(std::launch::async, [file] { return parseSceneFile(file); }));
}

std::optional<ParsedSceneFile> ScenePrefetch::take(const std::string& file) {
    std::future<ParsedSceneFile> f;
    {
        std::lock_guard lock(pending_->mutex);
        auto it = pending_->files.find(file);
        if (it == pending_->files.end()) return std::nullopt;
        f = std::move(it->second);
        pending_->files.erase(it);
    }
    // Waiting happens outside the lock, so other calls are not held up. An exception thrown by the
    // parse comes out here.
    return f.get();
}

void ScenePrefetch::releaseFreedParses() { giveFreedPagesBack(); }

}  // namespace hm

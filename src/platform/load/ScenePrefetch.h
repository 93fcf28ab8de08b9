// Scene files read and parsed ahead on worker threads, so that the files of a start are parsed while the
// window opens; the main thread still builds every object and runs every hook. Each prefetched file is
// handed out once; a file not prefetched (or asked for again) is parsed as usual by the caller.
#pragma once
#include <yaml-cpp/yaml.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/load/SceneLoader.h"

namespace hm {

struct ParsedSceneFile {
    std::optional<YAML::Node> root;  // none: the file could not be read or parsed
    std::vector<SceneProblem> problems;
};

// Reads and parses one file, or notes why it cannot.
ParsedSceneFile parseSceneFile(const std::string& file);

class ScenePrefetch {
public:
    ScenePrefetch();
    ~ScenePrefetch();
    ScenePrefetch(const ScenePrefetch&) = delete;
    ScenePrefetch& operator=(const ScenePrefetch&) = delete;

    // Starts parsing these files, each on a worker thread of its own.
    void start(const std::vector<std::string>& files);
    // Starts parsing files that several of the start's scenes read (the pieces they share): each is
    // handed to every build that asks until releaseFreedParses().
    void startShared(const std::vector<std::string>& files);
    // The parse of a prefetched file (waiting for it if it is not done): once, or for a shared one each
    // time; none otherwise.
    std::optional<ParsedSceneFile> take(const std::string& file);
    // The workers parse into allocator arenas of their own, which the main thread does not reuse: once
    // the scenes taken from here are built and their trees dropped, this gives the pages those trees
    // held (megabytes, most of a start's heap) back to the system, on a thread of its own (it takes a few
    // milliseconds). Once per prefetch: call it after the start's scenes are built. The shared parses
    // are dropped first.
    void releaseFreedParses();

private:
    // The worker threads' results; the browser build, which has no threads, parses nothing ahead.
    struct Pending;
    std::unique_ptr<Pending> pending_;
};

}  // namespace hm

// Reads scene files (content/scenes/<name>.yaml, format in content/scenes/FORMAT.md) into scenes.
//
// The loader knows no game type: it makes components from the class registry and sets their fields by
// walking each class's fields() list. A file with any problem is refused whole; every problem is listed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/basics/FieldKind.h"

namespace hm {

class ScenePrefetch;

struct SceneProblem {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message"
    std::string text() const;
};

class SceneLoader {
public:
    SceneLoader(const ClassRegistry& registry, std::string directory);

    const std::string& directory() const { return directory_; }
    std::string fileFor(const std::string& sceneName) const;

    // Fills a new scene from its file. References to other scenes ("system:/Importer") need those
    // scenes loaded. On any problem every one goes to the engine log, the answer is false and the
    // scene keeps nothing the engine would awake.
    bool load(Engine& engine, const std::string& sceneName, Scene& scene) const;
    // For Engine::setSceneSource. The source keeps its own copy of the loader (the registry must live on).
    Engine::SceneSource source() const;

    // Builds one file into a scene that is not loaded, for checks and tests; otherScene finds the scenes
    // that "name:/Path" references lead into (null: not there).
    // With `uses`, the values the file writes into fields that name something (FieldKind.h) are added
    // there, for the content check to resolve.
    std::vector<SceneProblem> read(const std::string& file, Scene& scene,
                                   const std::function<Scene*(const std::string&)>& otherScene,
                                   std::vector<NamedUse>* uses = nullptr) const;

    // Files parsed ahead (see ScenePrefetch) are taken from here instead of read again. Shared by copies.
    void usePrefetch(std::shared_ptr<ScenePrefetch> prefetch) { prefetch_ = std::move(prefetch); }

private:
    const ClassRegistry* registry_;
    std::string directory_;
    std::shared_ptr<ScenePrefetch> prefetch_;
};

// Every problem of every scene file in a folder, in file order. References into another scene are
// checked against that scene's file. Each file built without a problem is shown to `built`, if given.
// With `uses`, every file's values of fields that name something are added there, in file order.
std::vector<SceneProblem> checkSceneFiles(const std::string& directory, const ClassRegistry& registry,
                                          const std::function<void(const Scene&)>& built = {},
                                          std::vector<NamedUse>* uses = nullptr);

}  // namespace hm

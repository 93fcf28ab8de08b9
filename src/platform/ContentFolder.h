// Where the authored content lives (tables, scenes, art). The front end provides one at start-up.
#pragma once
#include <string>
#include <string_view>

namespace hm {

class Engine;

class ContentFolder {
public:
    explicit ContentFolder(std::string root = defaultRoot()) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    // A path below the content folder, written with '/' ("tables/woods.csv").
    std::string resolve(std::string_view relative) const;

    // The source tree's content folder, for tests and for runs from the build tree, unless the run was
    // pointed at another one.
    static std::string defaultRoot();
    // Points this run at another content folder (--content-dir); every default-built ContentFolder and
    // every reader of defaultRoot() sees it. Empty goes back to the built-in folder.
    static void setDefaultRoot(std::string root);
    // The folder the engine was given, or the default when none was provided.
    static std::string rootFor(const Engine& engine);

private:
    std::string root_;
};

}  // namespace hm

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

    // The folder a run uses unless pointed at another one: the installed copy beside the executable
    // (installedRoot) when there is one, else the source tree's (a developer build), else the installed
    // path all the same, so a message about missing files names where the game looked.
    static std::string defaultRoot();
    // Points this run at another content folder (--content-dir); every default-built ContentFolder and
    // every reader of defaultRoot() sees it. Empty goes back to the folder found as above.
    static void setDefaultRoot(std::string root);
    // ../share/games/hollowmere (the games layout: the program in games/) from the folder of the running executable; empty when it cannot be told.
    static std::string installedRoot();
    // The source tree's content folder that a developer build runs on; empty in an installed build,
    // which never reaches back into the tree it was built from. Each executable links one of the two
    // definitions (ContentFolderSourceTree.cpp, ContentFolderInstalled.cpp).
    static std::string sourceTreeRoot();
    // The folder the engine was given, or the default when none was provided.
    static std::string rootFor(const Engine& engine);

private:
    std::string root_;
};

}  // namespace hm

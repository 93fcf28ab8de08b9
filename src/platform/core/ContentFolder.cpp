/*
 * Works out which directory holds the content and turns relative paths into paths below it. A root
 * chosen for the run wins; otherwise the installed folder and then the source tree's are looked
 * for on disk at each call, and a ContentFolder keeps the answer it was built with.
 */
#include "platform/core/ContentFolder.h"

#include <filesystem>

#include "platform/core/Engine.h"

namespace hm {

std::string ContentFolder::resolve(std::string_view relative) const {
    // An absolute argument replaces the root, as path's operator/ does: root "content" with "/x"
    // gives "/x".
    return (std::filesystem::path(root_) / std::filesystem::path(relative)).string();
}

namespace {

std::string& chosenRoot() {
    static std::string root;
    return root;
}

}  // namespace

void ContentFolder::setDefaultRoot(std::string root) { chosenRoot() = std::move(root); }

std::string ContentFolder::installedRoot() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return (exe.parent_path().parent_path() / "share" / "games" / "hollowmere").string();
}

std::string ContentFolder::defaultRoot() {
    if (!chosenRoot().empty()) return chosenRoot();
    std::error_code ec;
    const std::string installed = installedRoot();
    if (!installed.empty() && std::filesystem::is_directory(installed, ec)) return installed;
    const std::string tree = sourceTreeRoot();
    if (!tree.empty() && std::filesystem::is_directory(tree, ec)) return tree;
    return installed.empty() ? std::string("content") : installed;
}

std::string ContentFolder::rootFor(const Engine& engine) {
    if (auto* folder = engine.service<ContentFolder>()) return folder->root();
    return defaultRoot();
}

}  // namespace hm

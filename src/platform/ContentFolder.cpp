/*
 * Finds the content folder and builds paths below it: the engine's own folder comes first, then
 * the root chosen for this run, then the built-in one.
 */
#include "platform/ContentFolder.h"

#include <filesystem>

#include "platform/Engine.h"

namespace hm {

std::string ContentFolder::resolve(std::string_view relative) const {
    return (std::filesystem::path(root_) / std::filesystem::path(relative)).string();
}

namespace {

std::string& chosenRoot() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::string root;
    return root;
}

}  // namespace

// A ContentFolder copies its root when built, so this reaches only those built afterwards.
void ContentFolder::setDefaultRoot(std::string root) { chosenRoot() = std::move(root); }

std::string ContentFolder::defaultRoot() {
    if (!chosenRoot().empty()) return chosenRoot();
#ifdef HOLLOWMERE_SOURCE_DIR
    return std::string(HOLLOWMERE_SOURCE_DIR) + "/content";
#else
    return "content";
#endif
}

std::string ContentFolder::rootFor(const Engine& engine) {
    if (auto* folder = engine.service<ContentFolder>()) return folder->root();
    return defaultRoot();
}

}  // namespace hm

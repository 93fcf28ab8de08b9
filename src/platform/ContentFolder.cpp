#include "platform/ContentFolder.h"

#include <filesystem>

#include "platform/Engine.h"

namespace hm {

std::string ContentFolder::resolve(std::string_view relative) const {
    return (std::filesystem::path(root_) / std::filesystem::path(relative)).string();
}

std::string ContentFolder::defaultRoot() {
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

// The app's persistent data folder: where the save, the analytics log and the share picture live.
#pragma once
#include <filesystem>

namespace hm {

class PersistentDataFolder {
public:
    PersistentDataFolder() = default;
    explicit PersistentDataFolder(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& path() const { return path_; }
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    // "folder/name", as a string for the services that take paths.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace hm

// The player's own folders under the XDG base directory rules: an XDG variable counts only when it holds
// an absolute path (a relative one is ignored, as the rules say), else the folder under HOME. Empty when
// neither can be told (no HOME): the game then refuses rather than write under the current folder.
#pragma once
#include <cstdlib>
#include <filesystem>

namespace hm::UserFolders {

inline std::filesystem::path ofVariable(const char* variable, const char* underHome) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "hollowmere";
    if (const char* home = std::getenv("HOME"); home && *home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / underHome / "hollowmere";
    return {};
}

// The save and what goes beside it: $XDG_DATA_HOME/hollowmere, or ~/.local/share/hollowmere.
inline std::filesystem::path data() { return ofVariable("XDG_DATA_HOME", ".local/share"); }
// The player's settings: $XDG_CONFIG_HOME/hollowmere, or ~/.config/hollowmere.
inline std::filesystem::path config() { return ofVariable("XDG_CONFIG_HOME", ".config"); }
// The log kept for support: $XDG_STATE_HOME/hollowmere, or ~/.local/state/hollowmere.
inline std::filesystem::path state() { return ofVariable("XDG_STATE_HOME", ".local/state"); }

}  // namespace hm::UserFolders

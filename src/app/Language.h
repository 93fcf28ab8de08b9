// The language of the run: the registry's authored choice, the one the player saved, the one the
// command line asks for, or the one the player's system already uses.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace hm {

// "ja", "zh" or "en" for a command-line spelling; none for anything else.
std::optional<std::string> parseLanguage(const std::string& text);
// The game's language for a locale name or a language tag, as a system or a browser gives it:
// "zh_CN.UTF-8", "zh-Hant-TW", "ZH" -> zh; "ja_JP.UTF-8", "ja" -> ja; anything else, "C", "POSIX"
// and the empty text included -> en.
std::string languageOfLocale(std::string_view tag);
// The game's language for a browser's list of preferred languages (navigator.languages), most wanted
// first: the first of them the game has (ja*, zh* or en*), else en.
std::string languageOfPreferences(const std::vector<std::string>& tags);
// The language the environment's locale asks for: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty, as the C library reads them (`lookup` is getenv, or a table in tests).
std::string languageFromEnvironment(const std::function<const char*(const char*)>& lookup);
// Sets every loaded registry to the language when one is given; answers the language in force
// ("ja" when no registry is loaded and none is given).
std::string applyLanguage(Engine& engine, const std::optional<std::string>& language);

}  // namespace hm

// The language of the run: the registry's authored choice, or the one the command line asks for.
#pragma once
#include <optional>
#include <string>

#include "platform/Engine.h"

namespace hm {

// "ja", "zh" or "en" for a command-line spelling; none for anything else.
std::optional<std::string> parseLanguage(const std::string& text);
// Sets every loaded registry to the language when one is given; answers the language in force
// ("ja" when no registry is loaded and none is given).
std::string applyLanguage(Engine& engine, const std::optional<std::string>& language);

}  // namespace hm

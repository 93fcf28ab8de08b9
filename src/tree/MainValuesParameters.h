// The names the game's code reads and writes on the main screen's unsaved values (main:/MainValues).
#pragma once
#include "platform/ParameterNames.h"

namespace hm::MainValuesParameters {

// The spirit to welcome, and whether the welcome screen is due.
inline constexpr ParameterName SpritID{"SpritID", ParameterType::Int};
inline constexpr ParameterName itemUI{"itemUI", ParameterType::Bool};

inline constexpr ParameterName welcomeList[] = {SpritID, itemUI};
inline constexpr ParameterNames welcome{"main screen", welcomeList};

}  // namespace hm::MainValuesParameters

// The welcome's names: the story unlock writes them and the welcome screen reads and ends them. They sit
// in the object container (system:/Containers/Object), which is saved, so a welcome not yet seen comes
// back after the app is closed.
#pragma once
#include "platform/params/ParameterNames.h"

namespace hm::MainValuesParameters {

// The spirit to welcome, and whether the welcome screen is due.
inline constexpr ParameterName SpritID{"SpritID", ParameterType::Int};
inline constexpr ParameterName itemUI{"itemUI", ParameterType::Bool};

inline constexpr ParameterName welcomeList[] = {SpritID, itemUI};
inline constexpr ParameterNames welcome{"object", welcomeList};

}  // namespace hm::MainValuesParameters

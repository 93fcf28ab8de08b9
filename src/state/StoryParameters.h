// The names the game's code reads and writes on the story container (system:/Containers/Story).
#pragma once
#include "platform/params/ParameterNames.h"

namespace hm::StoryParameters {

// Spirits welcomed so far, which is also the newest chapter unlocked.
inline constexpr ParameterName Shikigami{"Shikigami", ParameterType::Int};
// The chapter being read or last unlocked.
inline constexpr ParameterName StoryID{"StoryID", ParameterType::Int};
inline constexpr ParameterName StorySave{"StorySave", ParameterType::Int};

inline constexpr ParameterName shopList[] = {Shikigami};
inline constexpr ParameterNames shop{"story", shopList};
inline constexpr ParameterName mapList[] = {Shikigami, StoryID, StorySave};
inline constexpr ParameterNames map{"story", mapList};
inline constexpr ParameterName memoList[] = {StoryID};
inline constexpr ParameterNames memo{"story", memoList};

}  // namespace hm::StoryParameters

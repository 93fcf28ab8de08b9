// The names the game's code reads and writes on a seed's own container (the Seed template in main.yaml).
#pragma once
#include "platform/params/ParameterNames.h"

namespace hm::SeedParameters {

inline constexpr ParameterName ItemID{"ItemID", ParameterType::Int};
inline constexpr ParameterName goseiID{"goseiID", ParameterType::Int};
inline constexpr ParameterName TimeSpan{"TimeSpan", ParameterType::Int};
inline constexpr ParameterName TimeUP{"TimeUP", ParameterType::Bool};
inline constexpr ParameterName Used{"Used", ParameterType::Bool};
inline constexpr ParameterName SeedGeted{"SeedGeted", ParameterType::Bool};
inline constexpr ParameterName doubleUP{"doubleUP", ParameterType::Bool};
// The picture of the seed's stage, chosen by SeedGetImage.
inline constexpr ParameterName Image{"Image", ParameterType::GameObject};

// Everything a seed's record keeps: the spawner writes them all on a seed it makes.
inline constexpr ParameterName recordList[] = {ItemID, goseiID, TimeSpan, TimeUP, Used, SeedGeted, doubleUP, Image};
inline constexpr ParameterNames record{"seed", recordList};
inline constexpr ParameterName pictureList[] = {ItemID, Image};
inline constexpr ParameterNames picture{"seed", pictureList};
inline constexpr ParameterName shownList[] = {Image};
inline constexpr ParameterNames shown{"seed", shownList};

}  // namespace hm::SeedParameters

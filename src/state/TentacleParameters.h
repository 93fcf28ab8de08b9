// The names the game's code reads and writes on the holdings container (system:/Containers/Tentacle).
// Creatures and spirits held are counted under their id after a prefix ("Item12", "Sprit3").
#pragma once
#include "platform/params/ParameterNames.h"

namespace hm::TentacleParameters {

inline constexpr std::string_view ItemPrefix = "Item";
inline constexpr std::string_view SpritPrefix = "Sprit";
// Every spirit bought in the shop.
inline constexpr ParameterName Sprit0{"Sprit0", ParameterType::Int};

inline constexpr ParameterName shopList[] = {Sprit0};
inline constexpr ParameterNames shop{"holdings", shopList};

}  // namespace hm::TentacleParameters

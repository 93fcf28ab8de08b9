// The names the game's code reads and writes on the object container (system:/Containers/Object).
#pragma once
#include "platform/params/ParameterNames.h"

namespace hm::ObjectParameters {

// SaveLayout.cpp compares record names with this one to choose the value held to at least 1, so
// the spelling here decides which saved record gets that range.
inline constexpr ParameterName WoodsLevel{"WoodsLevel", ParameterType::Int};
inline constexpr ParameterName woodHP{"woodHP", ParameterType::Int};
inline constexpr ParameterName WoodNextValue{"WoodNextValue", ParameterType::Int};
inline constexpr ParameterName WoodTap{"WoodTap", ParameterType::Int};
inline constexpr ParameterName WoodGraphic{"WoodGraphic", ParameterType::Int};
inline constexpr ParameterName WoodTimeUnder{"WoodTimeUnder", ParameterType::Int};
inline constexpr ParameterName WoodTimeUpper{"WoodTimeUpper", ParameterType::Int};
inline constexpr ParameterName WoodRare{"WoodRare", ParameterType::Int};
inline constexpr ParameterName Reisyu{"Reisyu", ParameterType::Int};
// Listed for both the shop and the map below, so a change of name or type reaches both sets.
inline constexpr ParameterName SpritPrice{"SpritPrice", ParameterType::Int};
inline constexpr ParameterName MapChara{"MapChara", ParameterType::Int};
inline constexpr ParameterName MapObject{"MapObject", ParameterType::Int};
inline constexpr ParameterName engelHP{"engelHP", ParameterType::Int};

// What the tree's components use, held against the container a scene gives them.
inline constexpr ParameterName treeList[] = {WoodsLevel, woodHP, WoodNextValue, WoodTap, WoodGraphic,
                                             WoodTimeUnder, WoodTimeUpper, WoodRare};
// Pairs the eight names with the label "object". The array copies the constants, so each has to be
// declared above it.
inline constexpr ParameterNames tree{"object", treeList};
inline constexpr ParameterName shopList[] = {Reisyu, SpritPrice};
inline constexpr ParameterNames shop{"object", shopList};
// A name the map's code starts to use has to be added here too, or it is not among those this set
// carries.
inline constexpr ParameterName mapList[] = {SpritPrice, MapChara, MapObject, engelHP};
inline constexpr ParameterNames map{"object", mapList};

}  // namespace hm::ObjectParameters

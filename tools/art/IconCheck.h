// Checks the drawn creature icons as a player sees them in the encyclopedia.
#pragma once
#include <string>

#include "CreatureTable.h"

namespace art {

// Mean absolute difference of two icons' greyscale pictures at 60 px (0..255) below which they are too
// alike to tell apart at a glance.
inline constexpr double kMinIconDistance = 12.0;
// The share of a rare icon's opaque pixels that may be plainly coloured (the stars, cheeks, eyes' glints).
inline constexpr double kMaxRareColoured = 0.15;

// Prints each problem on stderr and a summary on stdout; 0 when the icons pass.
int checkIcons(const std::string& artDir, const CreatureTable& table);

}  // namespace art

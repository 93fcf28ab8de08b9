// The families, colour grades and colours that every picture draws from.
#pragma once
#include <array>
#include <string>

#include "Canvas.h"

namespace art {

enum class Family { mushi, kusa, uroko, niku, umi, aku };
enum class Grade { black, white, rare };

constexpr std::array<Family, 6> kFamilies{Family::mushi, Family::kusa, Family::uroko,
                                          Family::niku,  Family::umi,  Family::aku};

std::string familyCode(Family f);
// The family's own hue in degrees; every grade is built around it.
double familyHue(Family f);

struct Palette {
    Rgb body;     // main fill
    Rgb shade;    // underside, back tentacles
    Rgb light;    // highlights
    Rgb accent;   // markings, eyes' iris, leaf tips
    Rgb outline;  // the dark contour line
    Rgb glow;     // aura colour (used strongly by rare ones)
};

Palette creaturePalette(Family f, Grade g);
// The seed and flower colours of a family: its own hue, mid lightness.
Palette familyPalette(Family f);

// Where a creature id stands: ids 1..48 in blocks of eight per family,
// three black, three white, two rare in each block. The rarity comes from the tentacles table.
struct CreatureId {
    int id = 0;
    Family family = Family::mushi;
    Grade grade = Grade::black;
    int index = 0;   // 0..7 within the family block
    int rarity = 1;  // 1..5
};
// The family, grade and index the id layout gives; rarity is left at 1 (CreatureTable fills it in).
CreatureId creatureSlot(int id);

// Shared outline colour and widths so every picture reads the same at phone size.
inline const Rgb kInk = hex(0x2a1e2e);

}  // namespace art

#include "Palette.h"

#include <cassert>

namespace art {

std::string familyCode(Family f) {
    switch (f) {
        case Family::mushi: return "mushi";
        case Family::kusa: return "kusa";
        case Family::uroko: return "uroko";
        case Family::niku: return "niku";
        case Family::umi: return "umi";
        case Family::aku: return "aku";
    }
    return "";
}

double familyHue(Family f) {
    switch (f) {
        case Family::mushi: return 38;   // amber beetle
        case Family::kusa: return 105;   // leaf green
        case Family::uroko: return 172;  // jade scales
        case Family::niku: return 345;   // rosy flesh
        case Family::umi: return 212;    // sea blue
        case Family::aku: return 272;    // demon violet
    }
    return 0;
}

Palette creaturePalette(Family f, Grade g) {
    double h = familyHue(f);
    switch (g) {
        case Grade::black:
            // Dark bodies with bright markings so the grade reads at once and the shape still shows.
            return {hsl(h, 0.30, 0.26), hsl(h, 0.32, 0.16), hsl(h, 0.30, 0.40), hsl(h + 12, 0.90, 0.62),
                    hex(0x120c16), hsl(h, 0.8, 0.5)};
        case Grade::white:
            return {hsl(h, 0.40, 0.90), hsl(h, 0.30, 0.76), hsl(h, 0.5, 0.97), hsl(h, 0.65, 0.58),
                    hsl(h, 0.35, 0.22), hsl(h, 0.6, 0.9)};
        case Grade::rare:
            // Black and white, as the interface names the grade: a pale body with ink-black markings and
            // the faintest trace of the family hue, so the pattern reads rather than the colour.
            return {hsl(h, 0.06, 0.88), hsl(h, 0.05, 0.22), hsl(h, 0.04, 0.98), hsl(h, 0.05, 0.10),
                    hex(0x0c0a0e), hsl(h, 0.05, 0.95)};
    }
    return {};
}

Palette familyPalette(Family f) {
    double h = familyHue(f);
    return {hsl(h, 0.55, 0.62), hsl(h, 0.45, 0.45), hsl(h, 0.7, 0.82), hsl(h + 30, 0.75, 0.55), kInk,
            hsl(h, 0.8, 0.75)};
}

CreatureId creatureSlot(int id) {
    assert(id >= 1 && id <= 48 && "creature ids run from 1 to 48");
    CreatureId c;
    c.id = id;
    c.family = kFamilies[(id - 1) / 8];
    c.index = (id - 1) % 8;
    c.grade = c.index < 3 ? Grade::black : c.index < 6 ? Grade::white : Grade::rare;
    return c;
}

}  // namespace art

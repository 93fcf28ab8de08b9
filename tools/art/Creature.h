// Creature icons: the parts every family shares (tentacles, eyes, grade and rarity ornaments).
#pragma once
#include <vector>

#include "Canvas.h"
#include "Palette.h"

namespace art {

// Everything that makes one creature differ from its kin, fixed by its id.
struct Look {
    CreatureId who;
    Palette pal;
    int tentacles = 4;
    double curl = 1.5;       // how far the tips roll up
    double reach = 1.0;      // tentacle length factor
    int eyes = 2;            // 1, 2 or 3
    bool sleepy = false;     // half-closed lids
    bool slit = false;       // slit pupils
    int marking = 0;         // 0 spots, 1 stripes, 2 rings, 3 freckles
    int feature = 0;         // a per-family extra (wings, leaf count, horns ...), 0..3
    double bodyScale = 1.0;
};

Look lookFor(const CreatureId& who);

// The shared drawing steps a body plan calls, in this order.
void drawAura(cairo_t* cr, const Look& look);
void drawTentacles(cairo_t* cr, const Look& look, Point root, double spread, double length, double width,
                   bool suckers, bool front);
// Fills the current path with a soft top-left light and outlines it; consumes the path.
void fillBody(cairo_t* cr, const Look& look, Point lightAt, double radius);
void drawEyes(cairo_t* cr, const Look& look, Point centre, double spacing, double size);
void drawMouth(cairo_t* cr, const Look& look, Point at, double width, bool fangs);
void drawOrnaments(cairo_t* cr, const Look& look, double headTop);

// The six body plans.
void drawMushi(cairo_t* cr, const Look& look);
void drawKusa(cairo_t* cr, const Look& look);
void drawUroko(cairo_t* cr, const Look& look);
void drawNiku(cairo_t* cr, const Look& look);
void drawUmi(cairo_t* cr, const Look& look);
void drawAku(cairo_t* cr, const Look& look);

// The profile's own animal for the creatures that have one (a lizard, a snake, a jellyfish ...), in place
// of the family's body; false for the others.
bool drawAnimal(cairo_t* cr, const Look& look);

// A whole icon drawn into a size x size square at the origin.
void drawCreature(cairo_t* cr, const CreatureId& who, double size);

}  // namespace art

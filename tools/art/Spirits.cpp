// Guardian spirits (spirit icons 1..31), the story pictures 1..31, the map characters and the angel.
#include <fmt/core.h>

#include <cmath>

#include "Pictures.h"
#include "Creature.h"
#include "Palette.h"

namespace art {

namespace {

// Number of spirits and of story pictures. The last id is special: it has no emblem, its story
// picture gathers the other thirty, and the spirits' contact sheet leaves it out.
constexpr int kSpirits = 31;

// Everything about a spirit's looks that follows from its id. spiritLook fills the first five
// fields by position, so reordering them would silently swap values.
struct SpiritLook {
    double hue;
    int ears;    // 0 cat, 1 rabbit, 2 horns, 3 leaf, 4 flame
    // Either 1 or 2; spirit() turns 1 into a curl of -2.0 and 2 into -1.0.
    int tail;    // curl direction and count
    int mark;    // 0 none, 1 brow dot, 2 cheek swirls, 3 scarf
    bool sleepy;
    double saturation = 0.55, lightness = 0.82;  // the body's colour; stone, shadow and moon differ
};

// Derives the look from the id alone, so a spirit looks the same in its icon, on the sheet and in
// the story pictures. For id 7 the hue is 962.556 - 720 = 242.556, the ears 14 % 5 = 4 (flame),
// the tail 1 + 1 = 2 and the mark 7 / 5 = 1 (brow dot).
SpiritLook spiritLook(int id) {
    // Only the sleepy flag is drawn from the generator, so it is the one feature that can't be
    // worked out from the id by hand.
    Rng rng(static_cast<uint64_t>(id) * 6007);
    // Hues walk the golden angle so neighbouring ids never share a colour.
    SpiritLook look{std::fmod(id * 137.508, 360.0), (id * 2) % 5, 1 + id % 2, (id / 5) % 4, rng.uniform(0, 1) < 0.3};
    // Bodies the profiles name: the stone's grey, the shadow's dark, the moonbeam's silver, the mere's gold.
    if (id == 4) look.saturation = 0.06, look.lightness = 0.68;
    // Still lighter than the contour: the shade comes to 0.36 * 0.76 = 0.27 against the line's
    // 0.2, so the dark body keeps a visible edge.
    if (id == 21) look.saturation = 0.2, look.lightness = 0.36;
    if (id == 25) look.saturation = 0.08, look.lightness = 0.9;
    // The one override that also replaces the hue, which would otherwise be 165; accent, contour
    // and glow follow it because they are computed from the hue later.
    if (id == 30) look.hue = 46, look.saturation = 0.85, look.lightness = 0.78;
    return look;
}

// Declared ahead because spirit() ends with it, while its definition further down needs the star,
// bell and ring helpers.
void spiritEmblem(cairo_t* cr, int id);

// A small round wisp with a curling tail, drawn into a 128 box at the origin.
void spirit(cairo_t* cr, int id) {
    // The parts are painted back to front: glow, tail, ears, body, face, mark, emblem. The body
    // hides the roots of the tail and ears, so moving it earlier would expose them.
    SpiritLook s = spiritLook(id);
    // The shade is taken from the body's own saturation and lightness, so the overrides for single
    // ids carry over to it. The accent keeps a fixed saturation, which leaves marks visible even
    // on the grey stone.
    Rgb body = hsl(s.hue, s.saturation, s.lightness), shade = hsl(s.hue, s.saturation * 0.8, s.lightness * 0.76), accent = hsl(s.hue + 30, 0.7, 0.55);
    Rgb line = hsl(s.hue, 0.45, 0.2);
    glow(cr, 64, 66, 64, hsl(s.hue, 0.9, 0.85), 0.55);
    // Tail.
    Tentacle t;
    // This point lies inside the body ellipse, so the wide end of the tail disappears under the
    // body.
    t.base = {74, 92};
    t.angle = 0.4;
    t.length = 40;
    t.width = 26;
    t.tipWidth = 4;
    t.bend = -1.2;
    t.curl = s.tail == 1 ? -2.0 : -1.0;
    tentaclePath(cr, t);
    fillOutline(cr, shade, line, 3.5);
    // Ears.
    for (int side : {-1, 1}) {
        // Ears stand at x = 44 and x = 84; multiplying offsets by `side` mirrors one shape to
        // both.
        double x = 64 + side * 20;
        switch (s.ears) {
            case 0:
                cairo_move_to(cr, x - side * 12, 44);
                cairo_line_to(cr, x + side * 6, 18);
                cairo_line_to(cr, x + side * 14, 48);
                cairo_close_path(cr);
                fillOutline(cr, body, line, 3.5);
                break;
            case 1:
                ellipsePath(cr, x + side * 2, 24, 8, 22);
                fillOutline(cr, body, line, 3.5);
                ellipsePath(cr, x + side * 2, 26, 3.5, 14);
                setColor(cr, hex(0xffb0c8));
                cairo_fill(cr);
                break;
            // The braces are needed: without them the later case labels would jump past the
            // initialisation of `h`.
            case 2: {
                Tentacle h;
                h.base = {x, 42};
                // With y growing downwards, -pi/2 points up; the added term leans each horn
                // outwards, and the bend takes the opposite sign.
                h.angle = -M_PI / 2 + side * 0.4;
                h.length = 24;
                h.width = 10;
                h.tipWidth = 2;
                h.bend = -side * 0.6;
                h.curl = 0;
                tentaclePath(cr, h);
                fillOutline(cr, hex(0xf4e8d0), line, 3);
                break;
            }
            case 3:
                cairo_move_to(cr, x, 44);
                cairo_curve_to(cr, x + side * 4, 30, x + side * 14, 20, x + side * 24, 18);
                cairo_curve_to(cr, x + side * 20, 30, x + side * 12, 40, x, 44);
                fillOutline(cr, hsl(120, 0.55, 0.55), line, 3);
                break;
            // Ears 4, the flame, is a single tuft across the middle from x = 48 to 80. Drawing it
            // for one side only keeps it from being painted twice.
            default:
                if (side > 0) {
                    cairo_move_to(cr, 48, 44);
                    cairo_curve_to(cr, 44, 26, 60, 24, 58, 8);
                    cairo_curve_to(cr, 70, 20, 72, 12, 74, 16);
                    cairo_curve_to(cr, 84, 28, 82, 38, 80, 44);
                    cairo_close_path(cr);
                    fillOutline(cr, accent, line, 3);
                }
                break;
        }
    }
    // Body.
    ellipsePath(cr, 64, 72, 36, 32);
    // The inner circle sits up and to the left of the body's middle, which puts the highlight
    // there. The outer radius of 40 reaches past the ellipse's 36, so the shade colour falls at
    // the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(54, 58, 2, 64, 72, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.4, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, shade.r, shade.g, shade.b);
    cairo_set_source(cr, g);
    // Keeping the path lets the same ellipse be stroked as the contour a few lines on.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so dropping ours here neither leaks the
    // pattern nor frees it too early.
    cairo_pattern_destroy(g);
    setColor(cr, line);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Face.
    for (int side : {-1, 1}) {
        if (s.sleepy) {
            // Angles from 0.1 pi to 0.9 pi run through the bottom of the circle, since y points
            // down: the lids are closed and curve downwards.
            cairo_arc(cr, 64 + side * 13, 70, 5, M_PI * 0.1, M_PI * 0.9);
            setColor(cr, line);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            ellipsePath(cr, 64 + side * 13, 70, 4.5, 6);
            setColor(cr, line);
            cairo_fill(cr);
            // The -1.5 is deliberately not multiplied by `side`: both glints sit to the left in
            // their eyes, as if lit from one direction.
            cairo_arc(cr, 64 + side * 13 - 1.5, 68, 1.6, 0, 2 * M_PI);
            setColor(cr, {1, 1, 1});
            cairo_fill(cr);
        }
        ellipsePath(cr, 64 + side * 23, 80, 6, 3.5);
        setColor(cr, hex(0xff8aa8), 0.5);
        cairo_fill(cr);
    }
    cairo_arc(cr, 64, 80, 4, M_PI * 0.15, M_PI * 0.85);
    setColor(cr, line);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Mark 0 falls to the default and draws nothing.
    switch (s.mark) {
        case 1:
            starPath(cr, 64, 54, 5, 2.5, 4, 0);
            setColor(cr, accent);
            cairo_fill(cr);
            break;
        case 2:
            for (int side : {-1, 1}) {
                cairo_arc(cr, 64 + side * 24, 62, 4, 0, 1.5 * M_PI);
                setColor(cr, accent);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            break;
        case 3:
            // The scarf strokes one curve twice: 12 wide in the dark line colour, then 7 wide in
            // the accent, which leaves an edge of 2.5 on each side. The first stroke must preserve
            // the path for the second.
            cairo_move_to(cr, 36, 92);
            cairo_curve_to(cr, 50, 100, 78, 100, 92, 92);
            setColor(cr, line);
            cairo_set_line_width(cr, 12);
            cairo_stroke_preserve(cr);
            setColor(cr, accent);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            break;
        default: break;
    }
    // The emblem goes last so that one which overlaps the figure, such as the bands of id 18, lies
    // over it.
    spiritEmblem(cr, id);
}

// Small robed figures that walk the main screen as the story goes on.
// A soft shadow on the ground under a figure or object standing at the middle of a 128-wide picture.
void groundShadow(cairo_t* cr, double y, double squash, double r) {
    // The round glow is drawn at the origin of a squashed space, so it lands as a flat ellipse:
    // radius 40 with squash 0.25 is 40 wide and 10 high to each side. Restoring keeps the figure
    // drawn next unsquashed.
    cairo_save(cr);
    cairo_translate(cr, 64, y);
    cairo_scale(cr, 1, squash);
    glow(cr, 0, 0, r, {0.1, 0.05, 0.1}, 0.5);
    cairo_restore(cr);
}

// Draws figure `n` in a 128 box with the feet near y = 122. The hue is 20 + 70n, so figures 1 to 4
// get 90, 160, 230 and 300, and n % 4 picks the hat. The story pictures reuse these numbers, so
// changing one here changes its figure there too.
void mapCharacter(cairo_t* cr, int n) {
    double hue = 20 + n * 70;
    Rgb robe = hsl(hue, 0.5, 0.55), robeDark = hsl(hue, 0.45, 0.38), skin = hex(0xffe0c8);
    groundShadow(cr, 122, 0.25, 40);
    cairo_move_to(cr, 40, 118);
    cairo_curve_to(cr, 42, 90, 50, 70, 64, 66);
    cairo_curve_to(cr, 78, 70, 86, 90, 88, 118);
    cairo_close_path(cr);
    fillOutline(cr, robe, kInk, 4);
    cairo_move_to(cr, 64, 70);
    cairo_line_to(cr, 64, 116);
    setColor(cr, robeDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The head reaches down to y = 72 and the robe starts at 66, so it must be painted after the
    // robe to cover the neckline.
    cairo_arc(cr, 64, 52, 20, 0, 2 * M_PI);
    fillOutline(cr, skin, kInk, 4);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 64 + side * 7, 54, 2.6, 0, 2 * M_PI);
        setColor(cr, kInk);
        cairo_fill(cr);
    }
    // Each one wears its own hat.
    switch (n % 4) {
        case 1:  // a pointed traveller's hat
            cairo_move_to(cr, 36, 42);
            cairo_line_to(cr, 92, 42);
            cairo_line_to(cr, 66, 6);
            cairo_close_path(cr);
            fillOutline(cr, robeDark, kInk, 4);
            break;
        case 2:  // a hood
            // The arc runs over the top of the head, four units outside it. Closing it draws a
            // straight edge near y = 48.5, just above the eyes, so the face stays free.
            cairo_arc(cr, 64, 50, 24, M_PI * 1.02, M_PI * 1.98);
            cairo_close_path(cr);
            fillOutline(cr, robeDark, kInk, 4);
            break;
        case 3:  // a wide straw hat
            // Brim first, crown second: the crown's outline then sits on the brim instead of being
            // cut by it.
            ellipsePath(cr, 64, 38, 34, 8);
            fillOutline(cr, hex(0xe8c070), kInk, 4);
            ellipsePath(cr, 64, 30, 16, 10);
            fillOutline(cr, hex(0xe8c070), kInk, 4);
            break;
        default:  // a flower in the hair
            starPath(cr, 78, 36, 9, 5, 5, 0);
            fillOutline(cr, hex(0xffb0cc), kInk, 2.5);
            break;
    }
}

// The angel in a 256 box, twice the size of the map figures' box, painted from back to front:
// glow, wings, robe, belt, head, hair, eyes, halo. Callers that scale it must reckon with a middle
// of (128, 128).
void angel(cairo_t* cr) {
    glow(cr, 128, 120, 128, hex(0xfff4d0), 0.6);
    for (int side : {-1, 1}) {
        // Three feathers per wing, turned by -0.5, -0.05 and 0.4 and growing shorter: 52, 44, 36.
        // The first points upwards, and the later ones overlap it.
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 128 + side * 24, 120);
            // Both the angle and the ellipse's offset carry `side`; mirroring only one of them
            // would send the two wings in different directions.
            cairo_rotate(cr, side * (-0.5 + k * 0.45));
            ellipsePath(cr, side * 50, 0, 52 - k * 8, 18);
            // The path survives the restore because cairo does not keep it in the saved state, so
            // the feather stays where it was turned while the outline is drawn in the plain space.
            cairo_restore(cr);
            fillOutline(cr, k == 0 ? hex(0xffffff) : hex(0xf0f4ff), hex(0x4a4a6a), 3.5);
        }
    }
    cairo_move_to(cr, 92, 220);
    cairo_curve_to(cr, 96, 160, 108, 126, 128, 122);
    cairo_curve_to(cr, 148, 126, 160, 160, 164, 220);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xfaf6ff), hex(0x4a4a6a), 4);
    cairo_move_to(cr, 112, 150);
    cairo_line_to(cr, 144, 150);
    setColor(cr, hex(0xf0c850));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, 128, 98, 26, 0, 2 * M_PI);
    fillOutline(cr, hex(0xffe8d8), hex(0x4a4a6a), 4);
    // The upper half of a circle one unit wider than the head, closed along y = 90, so the hair
    // ends above the eyes at 102.
    cairo_arc(cr, 128, 90, 27, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xffe890), hex(0x6a5020), 3.5);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 128 + side * 9, 102, 4, M_PI * 0.1, M_PI * 0.9);
        setColor(cr, hex(0x4a4a6a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The halo is a dark stroke of 9 under a light one of 5, which leaves 2 units of contour both
    // inside and outside the ring.
    ellipsePath(cr, 128, 56, 30, 8);
    setColor(cr, hex(0x6a4a10));
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xfff2a8));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The map objects the story brings: the stone keeper's cage, the hand reaching from the water and the
// signpost by the stairs into the swamp.
void cage(cairo_t* cr) {
    groundShadow(cr, 120, 0.22, 52);
    cairo_rectangle(cr, 22, 108, 84, 12);
    fillOutline(cr, hex(0x8a8478), kInk, 4);
    cairo_move_to(cr, 26, 40);
    cairo_curve_to(cr, 30, 14, 98, 14, 102, 40);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x9a9488), kInk, 4);
    // Bars stand at x = 32, 48, 64, 80 and 96. They start at y = 38, inside the roof, and end on
    // the top of the base at 108, so no gap opens at either end.
    for (int k = 0; k < 5; ++k) {
        const double x = 32 + k * 16;
        cairo_move_to(cr, x, 38);
        cairo_line_to(cr, x, 108);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xb8b0a0));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // Drawn after the bars, so the light shines over the middle one, which stands at the same x.
    glow(cr, 64, 76, 22, hex(0xfff0a0), 0.7);
    cairo_arc(cr, 64, 76, 6, 0, 2 * M_PI);
    setColor(cr, hex(0xfff6c8));
    cairo_fill(cr);
}

// The ripples come first and the hand over them. The hand is one closed path: up the left side,
// over four fingers, round the thumb and down again, so each curve must begin where the last one
// ended.
void hand(cairo_t* cr) {
    ellipsePath(cr, 64, 112, 50, 12);
    fillOutline(cr, hex(0x6ab0c8), hex(0x2a5a78), 3.5);
    ellipsePath(cr, 64, 112, 32, 6);
    setColor(cr, hex(0xbfe6f0), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 48, 112);
    cairo_curve_to(cr, 46, 86, 44, 66, 46, 54);
    for (int k = 0; k < 4; ++k) {
        const double x = 46 + k * 10;
        // Each finger is one arch 8 wide, and the next starts 10 further on. The two middle ones
        // have control points at y = 20 instead of 28, so they peak at about 28.5 rather than
        // 34.5.
        cairo_curve_to(cr, x, 28 - (k == 1 || k == 2 ? 8 : 0), x + 8, 28 - (k == 1 || k == 2 ? 8 : 0), x + 8, 54);
    }
    cairo_curve_to(cr, 90, 58, 92, 74, 82, 82);
    cairo_curve_to(cr, 80, 92, 80, 104, 80, 112);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xf4f0fa), hex(0x4a4a6a), 3.5);
    glow(cr, 64, 60, 40, hex(0xe8f0ff), 0.35);
}

void signpost(cairo_t* cr) {
    groundShadow(cr, 120, 0.22, 36);
    cairo_rectangle(cr, 58, 30, 12, 90);
    fillOutline(cr, hex(0x8a5a34), kInk, 4);
    for (int side : {-1, 1}) {
        // The left board covers y = 34 to 56 and the right one 62 to 84, so they never overlap on
        // the post.
        const double y = side < 0 ? 34 : 62;
        cairo_move_to(cr, 64, y);
        cairo_line_to(cr, 64 + side * 46, y);
        cairo_line_to(cr, 64 + side * 56, y + 11);
        cairo_line_to(cr, 64 + side * 46, y + 22);
        cairo_line_to(cr, 64, y + 22);
        cairo_close_path(cr);
        fillOutline(cr, hex(0xd8b27a), kInk, 3.5);
    }
    cairo_arc(cr, 64, 22, 9, 0, 2 * M_PI);
    fillOutline(cr, hex(0xfff2b0), hex(0x6a5020), 3);
    glow(cr, 64, 22, 24, hex(0xfff0a0), 0.5);
}

// ---- The chapter pictures: the mere at the chapter's hour (sky, far shore, water, the tree on the right
// shore growing with the story, the chapter's spirit) and, over it, what happens in that chapter.

constexpr double kW = 512, kH = 288, kWater = 168;  // the water's edge

// Runs `draw` in a space shifted to (x, y) and scaled. Line widths scale with it, and the restore
// undoes colour and width changes as well as the transform. The scale must not be zero, which
// cairo rejects as an invalid matrix.
void place(cairo_t* cr, double x, double y, double scale, auto draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

// A house seen from the side: walls and a pointed roof, `alpha` for one seen through water.
void house(cairo_t* cr, double x, double y, double s, Rgb wall, Rgb roof, double alpha) {
    // (x, y) is the middle of the ground line, and the house rises 30 * s above it. The roof
    // starts one unit below the top of the walls, so no gap shows between them.
    cairo_rectangle(cr, x - 14 * s, y - 16 * s, 28 * s, 16 * s);
    setColor(cr, wall, alpha);
    cairo_fill(cr);
    cairo_move_to(cr, x - 18 * s, y - 15 * s);
    cairo_line_to(cr, x, y - 30 * s);
    cairo_line_to(cr, x + 18 * s, y - 15 * s);
    cairo_close_path(cr);
    setColor(cr, roof, alpha);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 4 * s, y - 10 * s, 7 * s, 7 * s);
    setColor(cr, hex(0xffe6a0), alpha * 0.9);
    cairo_fill(cr);
}

// Five houses at fixed, slightly uneven offsets. With the roofs they span from x - 78 * s to x +
// 80 * s, which matters when the village has to fit inside something.
void village(cairo_t* cr, double x, double y, double s, double alpha, Rgb tint) {
    const double at[][2] = {{-60, 6}, {-30, 0}, {0, 8}, {32, 2}, {62, 7}};
    for (const auto& p : at)
        house(cr, x + p[0] * s, y + p[1] * s, s, mix(tint, {1, 1, 1}, 0.35), darken(tint, 0.3), alpha);
}

// (x, y) is the middle of the bell, whose body reaches 20 * s up and down. The outline keeps a
// width of 2.5 whatever `s` is, so small bells look bolder.
void bell(cairo_t* cr, double x, double y, double s, double alpha) {
    cairo_move_to(cr, x - 18 * s, y + 20 * s);
    cairo_curve_to(cr, x - 16 * s, y - 4 * s, x - 12 * s, y - 20 * s, x, y - 20 * s);
    cairo_curve_to(cr, x + 12 * s, y - 20 * s, x + 16 * s, y - 4 * s, x + 18 * s, y + 20 * s);
    cairo_close_path(cr);
    setColor(cr, hex(0xc89a3a), alpha);
    cairo_fill_preserve(cr);
    setColor(cr, kInk, alpha);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The clapper is centred 2 * s below the rim and painted over it, so it hangs out at the
    // bottom.
    cairo_arc(cr, x, y + 22 * s, 4 * s, 0, 2 * M_PI);
    setColor(cr, hex(0x8a6020), alpha);
    cairo_fill(cr);
}

// Rings spreading on the water (flattened) or in the air.
void rings(cairo_t* cr, double x, double y, int n, double step, double squash, Rgb c, double alpha) {
    // Counting from 1 avoids a ring of zero radius. The rings fade outwards: with n = 3 they have
    // about 77, 53 and 30 % of `alpha`.
    for (int k = 1; k <= n; ++k) {
        ellipsePath(cr, x, y, k * step, k * step * squash);
        setColor(cr, c, alpha * (1.0 - 0.7 * k / n));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void star(cairo_t* cr, double x, double y, double r, Rgb c) {
    glow(cr, x, y, r * 3, c, 0.5);
    starPath(cr, x, y, r, r * 0.42, 5, 0);
    setColor(cr, c);
    cairo_fill(cr);
}

// (x, y) is the foot of the stem. The flower's centre lies 26 * s above it and its tip 36 * s, so
// callers place the bud by the ground it grows from.
void bud(cairo_t* cr, double x, double y, double s, Rgb c) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 2 * s, y - 10 * s, x + 2 * s, y - 14 * s, x, y - 20 * s);
    setColor(cr, hex(0x3a7a3a));
    cairo_set_line_width(cr, 2.5 * s);
    cairo_stroke(cr);
    ellipsePath(cr, x, y - 26 * s, 7 * s, 10 * s);
    fillOutline(cr, c, kInk, 2);
    glow(cr, x, y - 26 * s, 20 * s, c, 0.4);
}

// These four helpers differ in the point that lands on (x, y). For the angel it is the middle of
// its 256 box.
void angelAt(cairo_t* cr, double x, double y, double s) { place(cr, x - 128 * s, y - 128 * s, s, [&] { angel(cr); }); }
void figureAt(cairo_t* cr, int n, double x, double y, double s) {
    place(cr, x - 64 * s, y - 122 * s, s, [&] { mapCharacter(cr, n); });
}
void spiritAt(cairo_t* cr, int id, double x, double y, double s) {
    place(cr, x - 64 * s, y - 64 * s, s, [&] { spirit(cr, id); });
}
// Only the id layout is needed to draw a creature here, so the story pictures do not depend on the
// creature table. The id must be within 1 to 48, which creatureSlot asserts.
void creatureAt(cairo_t* cr, int id, double x, double y, double s) {
    place(cr, x - 128 * s, y - 128 * s, s, [&] { drawCreature(cr, creatureSlot(id), 256); });
}

// The mere at the hour of the chapter; returns the sky's lightness (0 night .. 1 day).
double mere(cairo_t* cr, int id, double treeScale, bool dayAndNight) {
    // Runs from 0 in chapter 1 to 1 in chapter 31. The sine below is 0 at both ends and 1 in
    // chapter 16.
    const double t = (id - 1) / 30.0;
    const double hue = 195 + 70 * std::sin(t * M_PI);
    // So the story starts and ends at 0.72 and is darkest, 0.30, in chapter 16.
    const double light = 0.72 - 0.42 * std::sin(t * M_PI);
    // Fills only the columns x0 to x1, so one picture can hold two skies side by side.
    auto sky = [&](double x0, double x1, double h, double l) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kWater);
        // The cap matters for the day half of the split sky, where 0.8 + 0.18 would give 0.98; a
        // whole sky reaches 0.9 at most.
        Rgb top = hsl(h, 0.45, l * 0.7), bottom = hsl(h + 40, 0.55, std::min(0.92, l + 0.18));
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
        // Two units past the water's edge, so no seam is left where sky and water meet; the hills
        // and the water are painted over the surplus.
        cairo_rectangle(cr, x0, 0, x1 - x0, kWater + 2);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    };
    // Only the sky splits. The hills, water and shore below still take the chapter's own hue and
    // light across the full width.
    if (dayAndNight) {
        sky(0, kW / 2, 200, 0.8);
        sky(kW / 2, kW, 250, 0.22);
    } else {
        sky(0, kW, hue, light);
    }
    // Seeded by the chapter. The stars and the light bands draw from this one sequence, so
    // changing the number of stars also moves the bands.
    Rng rng(static_cast<uint64_t>(id) * 313);
    // The light falls below 0.5 in chapters 7 to 25; in chapter 6 it is still 0.51.
    if (light < 0.5 || dayAndNight)
        for (int k = 0; k < 30; ++k) {
            // With a split sky the stars keep to the night half on the right.
            const double x = dayAndNight ? rng.uniform(kW / 2, kW) : rng.uniform(0, kW);
            cairo_arc(cr, x, rng.uniform(0, kWater * 0.7), rng.uniform(0.6, 1.8), 0, 2 * M_PI);
            setColor(cr, {1, 1, 1}, 0.8);
            cairo_fill(cr);
        }
    // The far shore: low hills along the water.
    cairo_move_to(cr, 0, kWater);
    // The ridge stays between y = 144 and 164, always above the water's edge, and the id shifts
    // the wave so the hills differ between chapters. The width 512 is a multiple of the step 8, so
    // the line reaches the right edge.
    for (int x = 0; x <= kW; x += 8) cairo_line_to(cr, x, kWater - 14 - 10 * std::sin(x * 0.017 + id));
    cairo_line_to(cr, kW, kWater);
    cairo_close_path(cr);
    setColor(cr, hsl(hue + 40, 0.25, 0.22 + light * 0.25));
    cairo_fill(cr);
    // The water: darker with depth, the sky's light in bands.
    cairo_pattern_t* w = cairo_pattern_create_linear(0, kWater, 0, kH);
    // `near` is the bottom of the picture, `far` the horizon. For every light used here `far` is
    // the lighter one: at 0.72 it is 0.516 against 0.318.
    Rgb near = hsl(205, 0.45, 0.16 + light * 0.22), far = hsl(hue, 0.4, 0.3 + light * 0.3);
    cairo_pattern_add_color_stop_rgb(w, 0, far.r, far.g, far.b);
    cairo_pattern_add_color_stop_rgb(w, 1, near.r, near.g, near.b);
    cairo_rectangle(cr, 0, kWater, kW, kH - kWater);
    cairo_set_source(cr, w);
    cairo_fill(cr);
    cairo_pattern_destroy(w);
    for (int k = 0; k < 14; ++k) {
        // The square spreads the bands further apart towards the viewer, which gives the water
        // depth: from y = 174 for k = 0 to about 279 for k = 13, still inside the 288.
        const double y = kWater + 6 + k * k * 0.62, x = rng.uniform(0, kW), len = rng.uniform(30, 90);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        setColor(cr, {1, 1, 1}, 0.12 + 0.1 * light);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The near shore on the right, and the tree on it.
    cairo_move_to(cr, 300, kH);
    cairo_curve_to(cr, 330, 200, 380, 176, kW, 170);
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    setColor(cr, hsl(110, 0.25, 0.18 + light * 0.2));
    cairo_fill(cr);
    // The tree's foot stays at (440, 190) and everything else is measured from it in units of
    // `ts`, so the tree grows upwards and outwards without leaving the shore.
    const double ts = treeScale, tx = 440, ty = 190;
    // The shine strengthens with the story, from 0.35 in chapter 1 to 0.65 in the last.
    glow(cr, tx, ty - 70 * ts, 90 * ts, hsl(185, 0.9, 0.8), 0.35 + 0.3 * t);
    cairo_move_to(cr, tx - 10 * ts, ty);
    cairo_line_to(cr, tx - 5 * ts, ty - 60 * ts);
    cairo_line_to(cr, tx + 5 * ts, ty - 60 * ts);
    cairo_line_to(cr, tx + 10 * ts, ty);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x6a4a3a), kInk, 3);
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * M_PI / 7;
        // Without a new sub-path cairo would draw a line from the end of one circle to the start
        // of the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, tx + std::cos(a) * 34 * ts, ty - 84 * ts + std::sin(a) * 24 * ts, 24 * ts, 0, 2 * M_PI);
    }
    // A larger circle fills the middle that the ring of seven leaves open. The crown is filled as
    // one path, so overlapping circles show no seams.
    cairo_arc(cr, tx, ty - 84 * ts, 30 * ts, 0, 2 * M_PI);
    setColor(cr, hsl(160, 0.45, 0.4 + light * 0.15));
    cairo_fill(cr);
    return light;
}

// What happens in chapter `id`, over the mere (the event the chapter's lead line tells).
void chapterEvent(cairo_t* cr, int id, double light) {
    // A sequence separate from the one in mere(), so changing an event's random details leaves the
    // stars and bands where they are.
    Rng rng(static_cast<uint64_t>(id) * 977);
    const Rgb pale = hex(0xf4f0fa), gold = hex(0xffe08a);
    switch (id) {
        case 1:  // a small light at the bottom of the mere
            glow(cr, 200, 250, 60, hex(0xbff4ff), 0.9);
            cairo_arc(cr, 200, 250, 6, 0, 2 * M_PI);
            setColor(cr, {1, 1, 1});
            cairo_fill(cr);
            figureAt(cr, 1, 350, 214, 0.55);
            break;
        case 2:  // the wind carries the seeds over the reeds
            // Each wind line is drawn together with its seed, which sits near the line; k % 2
            // lifts or drops every other seed so they do not form a row.
            for (int k = 0; k < 6; ++k) {
                const double y = 60 + k * 16;
                cairo_move_to(cr, 40 + k * 10, y);
                cairo_curve_to(cr, 140, y - 20, 240, y + 20, 360, y - 6);
                setColor(cr, {1, 1, 1}, 0.45);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                cairo_arc(cr, 150 + k * 34, y - 2 + (k % 2) * 8, 4, 0, 2 * M_PI);
                fillOutline(cr, hex(0xc89a5a), kInk, 1.5);
            }
            // Sixteen reeds from x = 20 to 260, so they stay left of the near shore, which begins
            // at 300.
            for (int k = 0; k < 16; ++k) {
                const double x = 20 + k * 16;
                cairo_move_to(cr, x, kH);
                cairo_curve_to(cr, x, 240, x + 10, 200, x + 18, 186 + (k % 3) * 6);
                setColor(cr, hex(0x5a7a3a));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        case 3:  // a roof under the murky water
            // The ridge of this house lies at y = 262 - 48 = 214, below the rings at 190, so the
            // rings read as the surface above it.
            house(cr, 180, 262, 1.6, hex(0x7aa0a8), hex(0x3a5a68), 0.55);
            rings(cr, 180, 190, 3, 16, 0.25, {1, 1, 1}, 0.5);
            figureAt(cr, 1, 330, 220, 0.55);
            break;
        case 4:  // the old stone opens its eyes and sets a cage on the shore
            ellipsePath(cr, 250, 210, 46, 34);
            fillOutline(cr, hex(0x8a8a80), kInk, 3);
            for (int s : {-1, 1}) {
                ellipsePath(cr, 250 + s * 14, 204, 6, 7);
                fillOutline(cr, hex(0xfff6c8), kInk, 2);
                cairo_arc(cr, 250 + s * 14, 205, 2.5, 0, 2 * M_PI);
                setColor(cr, kInk);
                cairo_fill(cr);
            }
            place(cr, 330, 120, 0.7, [&] { cage(cr); });
            break;
        case 5:  // a drop of dew holds last night's village
            // The drop is one outline: down the right side to (290, 170), round the lower half
            // circle to (150, 170), and back to the tip. The arc's ends meet the curves exactly,
            // so no stray line appears.
            cairo_move_to(cr, 220, 50);
            cairo_curve_to(cr, 250, 100, 290, 130, 290, 170);
            cairo_arc(cr, 220, 170, 70, 0, M_PI);
            cairo_curve_to(cr, 150, 130, 190, 100, 220, 50);
            setColor(cr, hex(0xcfeeff), 0.35);
            cairo_fill_preserve(cr);
            setColor(cr, {1, 1, 1}, 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // Painted after the drop's thin fill so the glass does not dull it. At scale 0.8 the
            // houses span about x = 158 to 284, within the drop's 150 to 290.
            village(cr, 220, 200, 0.8, 0.9, hex(0x4a5a8a));
            glow(cr, 190, 120, 24, {1, 1, 1}, 0.6);
            break;
        case 6:  // three stars align; a bud appears
            // Equal steps of 60 across and 16 down put the three stars on one straight line.
            for (int k = 0; k < 3; ++k) star(cr, 120 + k * 60, 40 + k * 16, 7, gold);
            bud(cr, 360, 200, 1.3, hex(0xffb0d0));
            break;
        case 7:  // the creatures breathe softly in their sleep
            for (int k = 0; k < 3; ++k) {
                // Ids 4, 13 and 22: by the id layout, a white-grade creature from each of the
                // first three families.
                creatureAt(cr, 4 + k * 9, 180 + k * 70, 200 - (k % 2) * 8, 0.22);
                cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
                cairo_set_font_size(cr, 14 + k * 2);
                // Text starts at the current point, so the move must come before cairo_show_text;
                // setting the colour in between does not disturb it.
                cairo_move_to(cr, 200 + k * 70, 160 - (k % 2) * 8);
                setColor(cr, {1, 1, 1}, 0.85);
                cairo_show_text(cr, "z z");
            }
            break;
        case 8: {  // the first morning
            glow(cr, 230, kWater, 140, hex(0xffd890), 0.8);
            // The angles pi to 2 pi give the upper half of the disc, so the sun stands exactly on
            // the water's edge.
            cairo_arc(cr, 230, kWater, 34, M_PI, 2 * M_PI);
            setColor(cr, hex(0xfff0c0));
            cairo_fill(cr);
            for (int k = 0; k < 8; ++k) {
                // The reflections narrow from a half width of 40 to 19 and fade from 0.7 to 0.21
                // as they come closer.
                const double y = kWater + 8 + k * 13, half = 40 - k * 3;
                cairo_move_to(cr, 230 - half, y);
                cairo_line_to(cr, 230 + half, y);
                setColor(cr, hex(0xffe0a0), 0.7 - k * 0.07);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        }
        case 9:  // a small child comes out of the tree
            glow(cr, 440, 160, 30, hex(0xfff4c0), 0.8);
            figureAt(cr, 2, 400, 214, 0.45);
            break;
        case 10:  // a song wakes the sleeping seeds
            // Scale 1, so the helper serves only to move the drawing; the coordinates inside are
            // relative to (150, 40).
            place(cr, 150, 40, 1, [&] {
                ellipsePath(cr, 40, 30, 18, 10);
                fillOutline(cr, hex(0xa08060), kInk, 2.5);
                for (int s : {-1, 1}) {
                    cairo_move_to(cr, 36, 26);
                    cairo_curve_to(cr, 30, 6, 20 + s * 8, 0, 10 + s * 10, 4);
                    setColor(cr, hex(0x806040));
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                }
            });
            for (int k = 0; k < 4; ++k) {
                const double x = 230 + k * 26, y = 50 + (k % 2) * 14;
                cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
                setColor(cr, {1, 1, 1}, 0.9);
                cairo_fill(cr);
                // The stem is stroked in the white set for the note's head, since a fill uses up
                // the path but leaves the source in place.
                cairo_move_to(cr, x + 4, y);
                cairo_line_to(cr, x + 4, y - 16);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            for (int k = 0; k < 3; ++k) bud(cr, 340 + k * 22, 220 + (k % 2) * 8, 0.7, hex(0xc8f0a0));
            break;
        case 11:  // happy tears ripple across the mere
            cairo_move_to(cr, 220, 120);
            cairo_curve_to(cr, 228, 134, 232, 142, 220, 148);
            cairo_curve_to(cr, 208, 142, 212, 134, 220, 120);
            setColor(cr, hex(0xcff0ff));
            cairo_fill(cr);
            rings(cr, 220, 210, 6, 22, 0.22, {1, 1, 1}, 0.8);
            break;
        case 12:  // a white hand reaches up out of the water
            // At this scale the hand's own ripple lands at about (221, 226), so the wider rings
            // below are centred at (220, 228) to surround it.
            place(cr, 160, 120, 0.95, [&] { hand(cr); });
            rings(cr, 220, 228, 3, 30, 0.2, {1, 1, 1}, 0.5);
            break;
        case 13:  // someone stands between day and night
            // Stands on the line where mere() changes from day to night. That split is requested
            // by storyScene for id 13, so the two places have to agree on the chapter.
            figureAt(cr, 3, kW / 2, 200, 0.6);
            cairo_arc(cr, 90, 50, 16, 0, 2 * M_PI);
            setColor(cr, hex(0xfff0b0));
            cairo_fill(cr);
            cairo_arc(cr, 380, 44, 12, 0, 2 * M_PI);
            setColor(cr, hex(0xf0f4ff));
            cairo_fill(cr);
            break;
        case 14:  // the rain makes the tree's branches grow
            for (int k = 0; k < 3; ++k) {
                ellipsePath(cr, 330 + k * 40, 40 + (k % 2) * 8, 40, 18);
                setColor(cr, hex(0x9aa4b8), 0.95);
                cairo_fill(cr);
            }
            for (int k = 0; k < 40; ++k) {
                // Separate declarations fix the order of the two draws: x first, then y.
                const double x = rng.uniform(0, kW), y = rng.uniform(60, kH);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x - 4, y + 12);
                setColor(cr, hex(0xcfe0ff), 0.6);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            break;
        case 15:  // under the water a bell rings once
            bell(cr, 200, 240, 1.4, 0.7);
            // A squash of 1.0 gives round rings, for sound spreading under water; ripples on the
            // surface use values of about 0.2.
            rings(cr, 200, 236, 4, 18, 1.0, hex(0xffe8b0), 0.6);
            break;
        case 16: {  // the things gathered bear the villagers' names
            const Rgb things[] = {hex(0xc87a5a), hex(0x7a9ac8), hex(0xd8c070), hex(0x9ac87a)};
            for (int k = 0; k < 4; ++k) {
                const double x = 340 + k * 36, y = 226 + (k % 2) * 12;
                roundedRectPath(cr, x - 10, y - 12, 20, 16, 4);
                fillOutline(cr, things[k], kInk, 2);
                cairo_move_to(cr, x + 8, y - 10);
                cairo_line_to(cr, x + 18, y - 22);
                setColor(cr, pale);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
                cairo_rectangle(cr, x + 14, y - 30, 12, 8);
                fillOutline(cr, hex(0xfff6e0), kInk, 1);
            }
            figureAt(cr, 1, 300, 230, 0.5);
            break;
        }
        case 17:  // mending the threads of memory
            // Five threads with hues from 30 to 230 in steps of 50; the needle is drawn after them
            // so it lies on top.
            for (int k = 0; k < 5; ++k) {
                cairo_move_to(cr, 100, 60 + k * 18);
                cairo_curve_to(cr, 180, 40 + k * 22, 260, 90 + k * 10, 330, 70 + k * 18);
                setColor(cr, hsl(30 + k * 50, 0.7, 0.7), 0.9);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, 250, 70);
            cairo_line_to(cr, 290, 130);
            setColor(cr, hex(0xe0e0e8));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            figureAt(cr, 4, 300, 230, 0.55);
            break;
        case 18:  // beyond the mist, a white-winged figure waves
            // The angel must be painted before the bands: each of the five covers it with 16 %
            // white, which is what sets it behind mist.
            angelAt(cr, 200, 110, 0.45);
            for (int k = 0; k < 5; ++k) {
                cairo_rectangle(cr, 0, 70 + k * 26, kW, 20);
                setColor(cr, {1, 1, 1}, 0.16);
                cairo_fill(cr);
            }
            break;
        case 19:  // the holly keeps the bad dreams away
            for (int k = 0; k < 9; ++k) {
                const double x = 300 + k * 24, y = 200 + (k % 2) * 6;
                // Three leaves 2.1 radians apart, close to a third of a turn. The berry follows
                // once all three are done, to cover the spot where they meet.
                for (int a = 0; a < 3; ++a) {
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, a * 2.1);
                    ellipsePath(cr, 0, -9, 5, 10);
                    cairo_restore(cr);
                    fillOutline(cr, hex(0x2a6a3a), kInk, 1.5);
                }
                cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
                setColor(cr, hex(0xd83a3a));
                cairo_fill(cr);
            }
            for (int k = 0; k < 4; ++k) {
                ellipsePath(cr, 80 + k * 40, 70 + k * 10, 16, 9);
                setColor(cr, hex(0x3a2a4a), 0.55 - k * 0.1);
                cairo_fill(cr);
            }
            break;
        case 20:  // the waves bring the village's old tales
            for (int k = 0; k < 3; ++k) {
                const double x = 120 + k * 80, y = 200 + k * 20;
                roundedRectPath(cr, x - 16, y - 6, 32, 12, 5);
                fillOutline(cr, hex(0xf0e0b8), kInk, 2);
                rings(cr, x, y + 4, 2, 20, 0.2, {1, 1, 1}, 0.6);
            }
            break;
        case 21:  // my own shadow laughs by itself
            figureAt(cr, 1, 360, 222, 0.5);
            cairo_save(cr);
            cairo_translate(cr, 300, 226);
            cairo_scale(cr, 1.6, 0.5);
            ellipsePath(cr, 0, 0, 24, 16);
            // Restored before filling: the ellipse keeps its squashed shape, 38 wide and 8 high to
            // each side.
            cairo_restore(cr);
            setColor(cr, hex(0x120a18), 0.7);
            cairo_fill(cr);
            cairo_arc(cr, 290, 226, 8, 0.2, M_PI - 0.2);
            setColor(cr, hex(0xfff0c0));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 22:  // lost creatures come home at the sound of a bell
            cairo_move_to(cr, 360, 226);
            cairo_line_to(cr, 360, 150);
            setColor(cr, hex(0x6a4a3a));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            bell(cr, 360, 160, 0.6, 1.0);
            rings(cr, 360, 160, 3, 16, 1.0, gold, 0.6);
            // Ids 9, 17 and 25, the first of three different family blocks, in a row that leads
            // from the left towards the bell.
            for (int k = 0; k < 3; ++k) creatureAt(cr, 9 + k * 8, 250 - k * 60, 214 + k * 6, 0.16);
            break;
        case 23:  // each time a bubble bursts, a voice speaks
            for (int k = 0; k < 9; ++k) {
                // The bubbles rise from y = 260 to 68 and widen from a radius of 4 to 13.6 on the
                // way, while x wanders between 120 and 220.
                const double x = 160 + rng.uniform(-40, 60), y = 260 - k * 24, r = 4 + k * 1.2;
                cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                setColor(cr, {1, 1, 1}, 0.7);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            roundedRectPath(cr, 210, 40, 46, 26, 10);
            fillOutline(cr, pale, kInk, 2);
            break;
        case 24:  // stairs leading down appear in the water
            for (int k = 0; k < 7; ++k) {
                // Lower steps are narrower and fainter, from a half width of 40 at 0.85 to 16 at
                // 0.25, so the stairs seem to sink away.
                const double y = 180 + k * 15, half = 40 - k * 4;
                cairo_rectangle(cr, 200 - half, y, 2 * half, 8);
                setColor(cr, hex(0xb8c8d0), 0.85 - k * 0.1);
                cairo_fill(cr);
            }
            figureAt(cr, 1, 300, 200, 0.45);
            break;
        case 25:  // moonlight falls on the village at the bottom
            cairo_arc(cr, 120, 50, 20, 0, 2 * M_PI);
            setColor(cr, hex(0xf4f0d8));
            cairo_fill(cr);
            glow(cr, 200, 250, 110, hex(0xd8e8ff), 0.45);
            village(cr, 200, 270, 1.0, 0.75, hex(0x5a6a9a));
            break;
        case 26:  // someone has watched over me all along
            // The watcher is the same figure as in chapter 13. It stands higher up the shore and
            // is painted first, so the one in front may overlap it.
            figureAt(cr, 3, 330, 214, 0.55);
            figureAt(cr, 1, 380, 226, 0.5);
            star(cr, 330, 90, 9, gold);
            break;
        case 27:  // at the bottom of the mere an angel sleeps
            cairo_save(cr);
            cairo_translate(cr, 200, 244);
            // angelAt cannot turn its picture, so the steps are spelled out. Read them from the
            // last to the first: the box's middle moves to the origin, is scaled, turned a quarter
            // so the head points left, and then set down at (200, 244).
            cairo_rotate(cr, -M_PI / 2);
            cairo_scale(cr, 0.42, 0.42);
            cairo_translate(cr, -128, -128);
            angel(cr);
            cairo_restore(cr);
            // A film of blue over the whole water area, added after the angel so that she appears
            // to lie beneath the surface.
            cairo_rectangle(cr, 0, kWater, kW, kH - kWater);
            setColor(cr, hex(0x1a3a5a), 0.3);
            cairo_fill(cr);
            break;
        case 28: {  // here time flows slowly
            for (int k = 0; k < 6; ++k) bud(cr, 330 + k * 26, 232 + (k % 2) * 8, 0.7, hsl(300 + k * 20, 0.6, 0.78));
            cairo_arc(cr, 170, 90, 34, 0, 2 * M_PI);
            fillOutline(cr, hex(0xf0e8d0), kInk, 3);
            cairo_move_to(cr, 170, 90);
            cairo_line_to(cr, 170, 66);
            // A second move starts the other hand in the same path, so one stroke draws both.
            cairo_move_to(cr, 170, 90);
            cairo_line_to(cr, 188, 98);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        case 29:  // the sunken village rises into the light
            glow(cr, 200, kWater, 130, hex(0xfff0c0), 0.55);
            // The village of chapter 25 again, now at the water's edge and fully opaque instead of
            // at the bottom with alpha 0.75.
            village(cr, 200, kWater + 6, 1.1, 1.0, hex(0x8a7a6a));
            rings(cr, 200, kWater + 8, 3, 40, 0.18, {1, 1, 1}, 0.6);
            break;
        case 30:  // the angel wakes, one with the mere and the tree
            glow(cr, 300, 90, 170, hex(0xfff4d0), 0.6);
            angelAt(cr, 300, 90, 0.55);
            for (int k = 0; k < 10; ++k) {
                const double a = k * 2 * M_PI / 10;
                // The rays start 60 from the centre, so although they are painted after the angel
                // they leave her face free.
                cairo_move_to(cr, 300 + std::cos(a) * 60, 90 + std::sin(a) * 60);
                cairo_line_to(cr, 300 + std::cos(a) * 110, 90 + std::sin(a) * 110);
                setColor(cr, hex(0xfff6d8), 0.4);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        default:  // beyond the story: every spirit gathered round the keeper
            for (int k = 1; k <= 30; ++k) {
                // Spreads thirty spirits over the upper half of an ellipse, from (56, 200) on the
                // left to (456, 200) on the right. Dividing by 29, the number of gaps, puts one on
                // each end.
                const double a = M_PI + (k - 1) * M_PI / 29;
                spiritAt(cr, k, 256 + std::cos(a) * 200, 200 + std::sin(a) * 150, 0.28);
            }
            figureAt(cr, 1, 256, 236, 0.55);
            glow(cr, 256, 200, 60, gold, 0.4);
            break;
    }
    (void)light;
}


// What each spirit's profile gives it, drawn beside or over it in its 128 box.
void spiritEmblem(cairo_t* cr, int id) {
    // Many of the emblems sit around (108, 22), to the upper right of the body, whose right edge
    // is at x = 100. Several repeat a motif of the chapter with the same number.
    const Rgb gold = hex(0xffe08a), white = {1, 1, 1};
    // (x, y) is the foot of the flame and `h` its height. The two curves start and end at the tip,
    // so the outline closes by itself.
    auto flame = [&](double x, double y, double h) {
        cairo_move_to(cr, x, y - h);
        cairo_curve_to(cr, x + h * 0.5, y - h * 0.4, x + h * 0.4, y, x, y);
        cairo_curve_to(cr, x - h * 0.4, y, x - h * 0.5, y - h * 0.4, x, y - h);
        fillOutline(cr, hex(0xffb040), hex(0x8a3a10), 2);
        glow(cr, x, y - h * 0.4, h, hex(0xffd080), 0.6);
    };
    // Unlike the flame, a drop reaches below its point: from y - h at the tip to y + 0.4 * h at
    // the bottom.
    auto drop = [&](double x, double y, double h, Rgb c) {
        cairo_move_to(cr, x, y - h);
        cairo_curve_to(cr, x + h * 0.6, y - h * 0.2, x + h * 0.5, y + h * 0.4, x, y + h * 0.4);
        cairo_curve_to(cr, x - h * 0.5, y + h * 0.4, x - h * 0.6, y - h * 0.2, x, y - h);
        fillOutline(cr, c, hex(0x2a4a6a), 2);
    };
    // The leaf grows from (x, y), and angle 0 points up. Only the path is built in the turned
    // space; it is painted after the restore.
    auto leafAt = [&](double x, double y, double a, Rgb c) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, -8, 5, 10);
        cairo_restore(cr);
        fillOutline(cr, c, kInk, 1.8);
    };
    switch (id) {
        case 1: flame(108, 34, 22); break;
        case 2:
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, 96, 20 + k * 9);
                cairo_curve_to(cr, 108, 14 + k * 9, 116, 26 + k * 9, 124, 18 + k * 9);
                setColor(cr, white, 0.9);
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            }
            break;
        case 3: drop(108, 24, 16, hex(0xbff0ff)); break;
        case 5: drop(108, 26, 14, hex(0xe0fff0)); glow(cr, 108, 22, 14, white, 0.7); break;
        case 6: for (int k = 0; k < 3; ++k) star(cr, 90 + k * 12, 16 + k * 6, 4.5, gold); break;
        case 7:
            // A crescent: the outer arc goes the long way round the left side, and the second,
            // centred 6 further right, must run in the negative direction to come back along the
            // inside. Closing joins the last tip.
            cairo_arc(cr, 108, 22, 12, 0.6, 2 * M_PI - 0.6);
            cairo_arc_negative(cr, 114, 22, 9, 2 * M_PI - 0.9, 0.9);
            cairo_close_path(cr);
            fillOutline(cr, hex(0xfff2b8), kInk, 1.8);
            break;
        case 8:
            // All eight rays collect in one path and are stroked once after the loop. They start
            // at radius 9, which leaves a gap around the disc of radius 7.
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                cairo_move_to(cr, 108 + std::cos(a) * 9, 22 + std::sin(a) * 9);
                cairo_line_to(cr, 108 + std::cos(a) * 16, 22 + std::sin(a) * 16);
            }
            setColor(cr, hex(0xffb050));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_arc(cr, 108, 22, 7, 0, 2 * M_PI);
            setColor(cr, hex(0xffd070));
            cairo_fill(cr);
            break;
        case 9: rings(cr, 108, 26, 3, 6, 1.0, white, 0.9); break;
        case 10:
            cairo_arc(cr, 104, 30, 4, 0, 2 * M_PI);
            setColor(cr, white);
            cairo_fill(cr);
            cairo_move_to(cr, 108, 30);
            cairo_line_to(cr, 108, 12);
            cairo_line_to(cr, 116, 16);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case 11: drop(100, 70, 8, hex(0xcff0ff)); break;
        case 12:
            cairo_arc(cr, 108, 24, 13, 0, 2 * M_PI);
            fillOutline(cr, hex(0xd8ecf4), hex(0x6a5a3a), 3);
            cairo_move_to(cr, 102, 20);
            cairo_line_to(cr, 110, 14);
            setColor(cr, white);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 13:
            // Filling an open arc closes it along the straight line between its ends, so two half
            // circles make a disc divided down the middle into day and night.
            cairo_arc(cr, 100, 22, 10, M_PI / 2, 3 * M_PI / 2);
            setColor(cr, hex(0xffd070));
            cairo_fill(cr);
            cairo_arc(cr, 100, 22, 10, -M_PI / 2, M_PI / 2);
            setColor(cr, hex(0x3a3a7a));
            cairo_fill(cr);
            break;
        case 14:
            for (int k = 0; k < 3; ++k) {
                // Keeps the circles from being joined by lines; filled together, the three
                // overlapping ones merge into one cloud.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 96 + k * 12, 20 - (k == 1 ? 5 : 0), 9, 0, 2 * M_PI);
            }
            setColor(cr, hex(0xe8eef8));
            cairo_fill(cr);
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, 96 + k * 12, 32);
                cairo_line_to(cr, 93 + k * 12, 40);
            }
            setColor(cr, hex(0x8ab0e0));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 15: bell(cr, 108, 22, 0.6, 1.0); break;
        case 16:
            cairo_arc(cr, 108, 30, 11, 0, 2 * M_PI);
            fillOutline(cr, hex(0xc89a6a), kInk, 2);
            cairo_move_to(cr, 102, 20);
            cairo_line_to(cr, 114, 20);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case 17:
            ellipsePath(cr, 108, 24, 6, 12);
            fillOutline(cr, hex(0xe0b070), kInk, 2);
            cairo_move_to(cr, 108, 36);
            cairo_curve_to(cr, 100, 50, 118, 56, 104, 70);
            setColor(cr, hex(0xe87080));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 18:
            // Bands across the full width of the box, over the finished spirit, so it looks veiled
            // as in its chapter.
            for (int k = 0; k < 4; ++k) {
                cairo_rectangle(cr, 0, 30 + k * 22, 128, 10);
                setColor(cr, white, 0.35);
                cairo_fill(cr);
            }
            break;
        case 19:
            // The leaves fan out at -0.8, 0 and 0.8 radians; the berry afterwards hides their
            // stalk ends.
            for (int k = 0; k < 3; ++k) leafAt(100 + k * 8, 30, -0.8 + k * 0.8, hex(0x2a7a3a));
            cairo_arc(cr, 108, 30, 4, 0, 2 * M_PI);
            setColor(cr, hex(0xd83a3a));
            cairo_fill(cr);
            break;
        case 20:
            cairo_move_to(cr, 88, 28);
            cairo_curve_to(cr, 96, 14, 108, 14, 112, 24);
            cairo_curve_to(cr, 104, 22, 102, 30, 110, 32);
            setColor(cr, hex(0x8ad0f0));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        case 22:
            bell(cr, 108, 20, 0.4, 1.0);
            rings(cr, 108, 20, 2, 10, 1.0, gold, 0.7);
            break;
        case 23:
            for (int k = 0; k < 4; ++k) {
                cairo_arc(cr, 98 + k * 8, 36 - k * 8, 3 + k, 0, 2 * M_PI);
                setColor(cr, white, 0.9);
                cairo_set_line_width(cr, 1.8);
                cairo_stroke(cr);
            }
            break;
        case 24:
            cairo_move_to(cr, 94, 22);
            cairo_line_to(cr, 116, 22);
            cairo_line_to(cr, 110, 14);
            cairo_move_to(cr, 116, 22);
            cairo_line_to(cr, 110, 30);
            setColor(cr, gold);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case 25:
            // The same crescent as for id 7, in silver and with a glow of its own.
            cairo_arc(cr, 108, 22, 12, 0.6, 2 * M_PI - 0.6);
            cairo_arc_negative(cr, 114, 22, 9, 2 * M_PI - 0.9, 0.9);
            cairo_close_path(cr);
            fillOutline(cr, hex(0xf0f4ff), kInk, 1.8);
            glow(cr, 108, 22, 20, white, 0.5);
            break;
        case 26:
            ellipsePath(cr, 108, 22, 13, 8);
            fillOutline(cr, white, kInk, 2);
            cairo_arc(cr, 108, 22, 4, 0, 2 * M_PI);
            setColor(cr, hex(0x4a6ab0));
            cairo_fill(cr);
            break;
        case 27:
            cairo_move_to(cr, 96, 40);
            cairo_curve_to(cr, 100, 20, 112, 10, 122, 8);
            cairo_curve_to(cr, 118, 22, 108, 34, 96, 40);
            fillOutline(cr, white, hex(0x8a8aa0), 2);
            break;
        case 28:
            cairo_arc(cr, 108, 22, 12, 0, 2 * M_PI);
            fillOutline(cr, hex(0xf0e8d0), kInk, 2);
            cairo_move_to(cr, 108, 22);
            cairo_line_to(cr, 108, 13);
            cairo_move_to(cr, 108, 22);
            cairo_line_to(cr, 115, 25);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case 29:
            // Three arrows pointing up, each made of a shaft with one barb and a second move for
            // the other barb, all stroked at once.
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, 100 + k * 8, 40);
                cairo_line_to(cr, 100 + k * 8, 16);
                cairo_line_to(cr, 96 + k * 8, 22);
                cairo_move_to(cr, 100 + k * 8, 16);
                cairo_line_to(cr, 104 + k * 8, 22);
            }
            setColor(cr, hex(0xfff0b0));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            break;
        case 30:
            // The last: a halo of light and a crown of the tree's leaves; the story ends with it.
            glow(cr, 64, 60, 70, hex(0xfff4c0), 0.6);
            ellipsePath(cr, 64, 12, 30, 7);
            setColor(cr, hex(0x8a5a10));
            cairo_set_line_width(cr, 6);
            cairo_stroke_preserve(cr);
            setColor(cr, hex(0xfff0a0));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The leaves follow the head: the middle one sits lowest at y = 44 and upright, the
            // outer ones at 38 and tilted 0.6 outwards.
            for (int k = 0; k < 5; ++k) leafAt(40 + k * 12, 44 - std::abs(k - 2) * 3, -0.6 + k * 0.3, hex(0x5ac08a));
            break;
        default: break;  // 4, 21: the body itself (stone, shadow) is the feature
    }
}

// One complete story picture in 512 x 288 units: the mere, the chapter's event over it, the spirit
// in the corner, and the vignette last so that it darkens them all. It uses whatever transform is
// set, which lets the contact sheet call it at a smaller scale.
void storyScene(cairo_t* cr, int id) {
    const double t = (id - 1) / 30.0;
    // The tree grows from 0.5 in chapter 1 to about 1.18 in chapter 30, then stands at 1.3 in the
    // last picture.
    const double light = mere(cr, id, id == kSpirits ? 1.3 : 0.5 + t * 0.7, id == 13);
    chapterEvent(cr, id, light);
    // The chapter's spirit, small, high on the left (the last picture has them all).
    if (id < kSpirits) spiritAt(cr, id, 52, 52, 0.55);
    // A soft vignette so the picture reads as a memory.
    cairo_pattern_t* v = cairo_pattern_create_radial(kW / 2, kH / 2, kH * 0.4, kW / 2, kH / 2, kW * 0.62);
    // Clear up to 115 units from the centre, then darkening. The full 0.45 would be reached at
    // 317, but a corner is only 294 away, so it gets about 0.40.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.1, 0.45);
    cairo_set_source(cr, v);
    // Paint covers everything within the clip, not just the 512 x 288 picture. On the contact
    // sheet it is the cell's clip that keeps this from darkening the neighbouring pictures.
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

}  // namespace

// Writes one icon per spirit and then the sheet. The results of write() are not looked at here, so
// one picture that fails does not stop the others.
void drawSpirits(Output& out) {
    for (int id = 1; id <= kSpirits; ++id) {
        // A new canvas for each id, so nothing of the previous spirit shows through the
        // transparent parts.
        Canvas c(128, 128);
        spirit(c.cr(), id);
        out.write(c, fmt::format("sprits/{}.png", id));
    }
    // The contact sheet: the 30 spirits at 80 px, six to a row, spirit 1 top left.
    Canvas sheet(6 * 80, 5 * 80);
    setColor(sheet.cr(), hex(0x2a2234));
    cairo_paint(sheet.cr());
    // The 6 x 5 cells hold exactly thirty, so the last id is left out.
    for (int id = 1; id <= kSpirits - 1; ++id) {
        cairo_save(sheet.cr());
        // Integer arithmetic picks the cell: id 8 gives 7 % 6 = 1 and 7 / 6 = 1, the second column
        // of the second row.
        cairo_translate(sheet.cr(), (id - 1) % 6 * 80, (id - 1) / 6 * 80);
        cairo_scale(sheet.cr(), 80.0 / 128, 80.0 / 128);
        // Drawn afresh at 0.625 of its size rather than shrunk from the finished icon, so the
        // lines stay sharp.
        spirit(sheet.cr(), id);
        cairo_restore(sheet.cr());
    }
    out.write(sheet, "sheets/spirits.png");
}

// Each story picture is drawn twice, once at full size and once for the sheet. The scene takes its
// random values from the chapter's id, not from shared state, so the order of the pictures does
// not matter.
void drawStories(Output& out) {
    for (int id = 1; id <= kSpirits; ++id) {
        // The size has to match kW and kH, which the scenes are laid out in.
        Canvas c(512, 288);
        storyScene(c.cr(), id);
        out.write(c, fmt::format("story/{}.png", id));
    }
    // The contact sheet: the 31 pictures at 192 x 108, four to a row, chapter 1 top left.
    constexpr double kCellW = 192, kCellH = 108;
    // Four columns by eight rows make 32 cells for 31 pictures; the last cell stays empty.
    Canvas sheet(4 * int(kCellW), 8 * int(kCellH));
    setColor(sheet.cr(), hex(0x201822));
    cairo_paint(sheet.cr());
    for (int id = 1; id <= kSpirits; ++id) {
        cairo_save(sheet.cr());
        // The remainder and the quotient are taken on integers before the multiplication by a cell
        // size: id 6 gives 1 * 192 and 1 * 108.
        cairo_translate(sheet.cr(), (id - 1) % 4 * kCellW, (id - 1) / 4 * kCellH);
        // The clip leaves two units free on every side, so the sheet's dark ground shows as a
        // frame of four between pictures. It must be set before the scene, parts of which reach
        // beyond the picture's edges.
        cairo_rectangle(sheet.cr(), 2, 2, kCellW - 4, kCellH - 4);
        cairo_clip(sheet.cr());
        cairo_translate(sheet.cr(), 2, 2);
        // 188 / 512 = 0.367 across and 104 / 288 = 0.361 down: the margin makes the picture very
        // slightly narrower in height, which is too little to notice.
        cairo_scale(sheet.cr(), (kCellW - 4) / 512, (kCellH - 4) / 288);
        storyScene(sheet.cr(), id);
        cairo_restore(sheet.cr());
    }
    out.write(sheet, "sheets/story.png");
}

// Writes the four walking figures, the angel at double size and the three objects.
void drawMap(Output& out) {
    // The numbers 1 to 4 give four different remainders by 4, so each figure gets a hat of its
    // own.
    for (int n = 1; n <= 4; ++n) {
        Canvas c(128, 128);
        mapCharacter(c.cr(), n);
        out.write(c, fmt::format("map/chara{}.png", n));
    }
    Canvas c(256, 256);
    angel(c.cr());
    out.write(c, "map/engel.png");
    // Pairs each drawing function with its file. A further object needs only an entry here,
    // provided it has the same signature and fits a 128 box.
    const std::pair<void (*)(cairo_t*), const char*> objects[] = {{cage, "map/cage.png"}, {hand, "map/hand.png"}, {signpost, "map/doshi.png"}};
    for (const auto& [draw, file] : objects) {
        Canvas o(128, 128);
        draw(o.cr());
        out.write(o, file);
    }
}

}  // namespace art

// Guardian spirits (spirit icons 1..31), the story pictures 1..31, the map characters and the angel.
#include <fmt/core.h>

#include <cmath>

#include "Pictures.h"
#include "Palette.h"

namespace art {

namespace {

// drawSpirits and drawStories both loop to this, because each story scene shows the spirit with
// its own id. Raising it also affects storyScene, where the divisor 30 is written out: above id 31
// its t would pass 1.
constexpr int kSpirits = 31;

// spiritLook fills this by position, so the field order must match the order of its return list.
struct SpiritLook {
    double hue;
    int ears;    // 0 cat, 1 rabbit, 2 horns, 3 leaf, 4 flame
    int tail;    // curl direction and count
    int mark;    // 0 none, 1 brow dot, 2 cheek swirls, 3 scarf
    bool sleepy;
};

// Only sleepy is drawn at random; the other fields are arithmetic on the id. Id 7 gives hue
// 962.556 mod 360 = 242.556, ears 14 % 5 = 4, tail 1 + 1 = 2 and mark 7 / 5 = 1.
SpiritLook spiritLook(int id) {
    // The seed depends on the id alone, so the icon and the story scene, which both call spirit,
    // ask for the same sleepy draw.
    Rng rng(static_cast<uint64_t>(id) * 6007);
    // Hues walk the golden angle so neighbouring ids never share a colour.
    return {std::fmod(id * 137.508, 360.0), (id * 2) % 5, 1 + id % 2, (id / 5) % 4, rng.uniform(0, 1) < 0.3};
}

// A small round wisp with a curling tail, drawn into a 128 box at the origin.
void spirit(cairo_t* cr, int id) {
    SpiritLook s = spiritLook(id);
    // The hue is below 360, but accent can hand hsl a value of almost 390.
    Rgb body = hsl(s.hue, 0.55, 0.82), shade = hsl(s.hue, 0.45, 0.62), accent = hsl(s.hue + 30, 0.7, 0.55);
    Rgb line = hsl(s.hue, 0.45, 0.2);
    glow(cr, 64, 66, 64, hsl(s.hue, 0.9, 0.85), 0.55);
    // Tail.
    Tentacle t;
    // The base lies inside the body ellipse, which is painted later and hides where the tail
    // starts.
    t.base = {74, 92};
    t.angle = 0.4;
    t.length = 40;
    t.width = 26;
    t.tipWidth = 4;
    t.bend = -1.2;
    // tail is only ever 1 (even ids) or 2 (odd ids), so this test picks between the tighter and
    // the looser curl.
    t.curl = s.tail == 1 ? -2.0 : -1.0;
    tentaclePath(cr, t);
    fillOutline(cr, shade, line, 3.5);
    // Ears.
    for (int side : {-1, 1}) {
        // Offsets are multiplied by side, so one set of numbers draws both ears. For a cat ear,
        // side 1 gives (72,44), (90,18), (98,48) and side -1 gives (56,44), (38,18), (30,48). Ears
        // come before the body, so where they meet, the body lies on top.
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
            case 2: {
                Tentacle h;
                h.base = {x, 42};
                // Cairo's y axis points down, so -M_PI / 2 is straight up and side * 0.4 tips the
                // horn outwards. The bend has the opposite sign to this lean.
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
                // The leaf stays green whatever the spirit's own hue is.
                fillOutline(cr, hsl(120, 0.55, 0.55), line, 3);
                break;
            default:
                // The flame is a single shape across the middle of the head, not a pair, so only
                // the second pass of the loop draws it.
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
    // The inner circle is shifted up and left of the body's centre to place the highlight there.
    // The outer radius of 40 exceeds the body's 36 by 32, so the full shade colour is reached just
    // past the edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(54, 58, 2, 64, 72, 40);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.4, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, shade.r, shade.g, shade.b);
    cairo_set_source(cr, g);
    // The path has to survive the fill, because the stroke below outlines the same ellipse; a
    // plain cairo_fill would clear it.
    cairo_fill_preserve(cr);
    // cairo_set_source took its own reference, so dropping ours here leaves the context's source
    // valid.
    cairo_pattern_destroy(g);
    setColor(cr, line);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Face.
    for (int side : {-1, 1}) {
        if (s.sleepy) {
            // With y pointing down, angles between 0 and pi trace the lower half of the circle, so
            // the closed eye sags in the middle. The mouth below uses the same trick.
            cairo_arc(cr, 64 + side * 13, 70, 5, M_PI * 0.1, M_PI * 0.9);
            setColor(cr, line);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            ellipsePath(cr, 64 + side * 13, 70, 4.5, 6);
            setColor(cr, line);
            cairo_fill(cr);
            // The -1.5 is not multiplied by side: both glints sit on the left of their eye, as if
            // lit from one direction.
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
    // Marks change every five ids: 1 to 4 have none, 5 to 9 mark 1, 10 to 14 mark 2, 15 to 19 mark
    // 3, then 20 starts again with none.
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
            cairo_move_to(cr, 36, 92);
            cairo_curve_to(cr, 50, 100, 78, 100, 92, 92);
            setColor(cr, line);
            cairo_set_line_width(cr, 12);
            // The same curve is stroked twice, 12 wide in the line colour and then 7 wide in the
            // accent, which leaves a 2.5 px border on each side. Preserving the path is what makes
            // the second stroke possible.
            cairo_stroke_preserve(cr);
            setColor(cr, accent);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            break;
        default: break;
    }
}

// A simple scene for a story chapter: sky by the hour of the chapter, hills, the tree growing
// with the story, and the chapter's spirit floating near it.
void storyScene(cairo_t* cr, int id) {
    constexpr double W = 512, H = 288;
    // Runs from 0 at id 1 through 0.5 at id 16 to 1 at id 31. It drives the sky, the light and the
    // size of the tree.
    double t = (id - 1) / 30.0;
    // Morning to night and back to dawn over the chapters.
    double hue = 195 + 70 * std::sin(t * M_PI);
    // Light falls from 0.72 at both ends to 0.30 at id 16, while the hue above rises from 195 to
    // 265 on the same sine.
    double light = 0.72 - 0.42 * std::sin(t * M_PI);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H);
    Rgb top = hsl(hue, 0.45, light * 0.7), bottom = hsl(hue + 40, 0.55, std::min(0.92, light + 0.18));
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // The stars, when present, draw from this generator before the disc's position does. Adding or
    // removing a draw moves whatever is drawn after it.
    Rng rng(static_cast<uint64_t>(id) * 313);
    // This holds for ids 7 to 25. At id 6 the sine is 0.5 and light is 0.51, so there are no stars
    // yet.
    if (light < 0.5) {
        for (int k = 0; k < 30; ++k) {
            cairo_arc(cr, rng.uniform(0, W), rng.uniform(0, H * 0.5), rng.uniform(0.6, 1.8), 0, 2 * M_PI);
            setColor(cr, {1, 1, 1}, 0.8);
            cairo_fill(cr);
        }
    }
    double sx = 60 + rng.uniform(0, 120);
    glow(cr, sx, 60, 50, hex(0xfff0c8), 0.6);
    cairo_arc(cr, sx, 60, 16, 0, 2 * M_PI);
    setColor(cr, hex(0xfff6e0));
    cairo_fill(cr);
    // Layers go from back to front with mean crests at 200, 228 and 256. Each is filled down to
    // the bottom edge, so a nearer hill covers the foot of the one behind.
    for (int layer = 0; layer < 3; ++layer) {
        double base = 200 + layer * 28;
        cairo_move_to(cr, 0, H);
        // 512 is a multiple of 8, so the last point lands exactly on the right edge; with another
        // step the crest could stop short of it.
        for (int x = 0; x <= W; x += 8)
            cairo_line_to(cr, x, base - 18 * std::sin(x * (0.01 + layer * 0.006) + id + layer * 2));
        cairo_line_to(cr, W, H);
        cairo_close_path(cr);
        setColor(cr, hsl(hue + 60 - layer * 30, 0.3, 0.25 + layer * 0.1 + light * 0.2));
        cairo_fill(cr);
    }
    // The tree on the hill, larger in later chapters.
    double ts = 0.5 + t * 0.7, tx = 340 + (id % 3) * 30, ty = 252;
    glow(cr, tx, ty - 70 * ts, 90 * ts, hsl(185, 0.9, 0.8), 0.35 + 0.3 * t);
    cairo_move_to(cr, tx - 10 * ts, ty);
    cairo_line_to(cr, tx - 5 * ts, ty - 60 * ts);
    cairo_line_to(cr, tx + 5 * ts, ty - 60 * ts);
    cairo_line_to(cr, tx + 10 * ts, ty);
    cairo_close_path(cr);
    fillOutline(cr, hex(0x6a4a3a), kInk, 3);
    for (int k = 0; k < 7; ++k) {
        double a = k * 2 * M_PI / 7;
        // Starts each lobe on its own; otherwise cairo_arc would add a line from the end of the
        // previous one. The lobes and the centre disc are filled as one path, and the default
        // winding rule merges their overlaps.
        cairo_new_sub_path(cr);
        cairo_arc(cr, tx + std::cos(a) * 34 * ts, ty - 84 * ts + std::sin(a) * 24 * ts, 24 * ts, 0, 2 * M_PI);
    }
    cairo_arc(cr, tx, ty - 84 * ts, 30 * ts, 0, 2 * M_PI);
    setColor(cr, hsl(160, 0.45, 0.4 + light * 0.15));
    cairo_fill(cr);
    cairo_save(cr);
    // spirit draws in a 128 box at the origin, so it is placed by moving the origin. The restore
    // afterwards puts the vignette back in picture coordinates.
    cairo_translate(cr, 110 + (id % 4) * 20, 120 + (id % 2) * 20);
    cairo_scale(cr, 0.9, 0.9);
    spirit(cr, id);
    cairo_restore(cr);
    // A soft vignette so the picture reads as a memory.
    cairo_pattern_t* v = cairo_pattern_create_radial(W / 2, H / 2, H * 0.4, W / 2, H / 2, W * 0.62);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    // The centre stays clear out to 115 px. The corners are about 294 px away, short of the outer
    // radius of 317, so they darken to an alpha of roughly 0.4 and not the full 0.45.
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.1, 0.45);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// Small robed figures that walk the main screen as the story goes on.
// A soft shadow on the ground under a figure or object standing at the middle of a 128-wide picture.
void groundShadow(cairo_t* cr, double y, double squash, double r) {
    cairo_save(cr);
    // The origin must move to the ground point before the scaling, or the squash would shift y as
    // well. Radius 40 with squash 0.25 gives a shadow reaching 40 px sideways and 10 px up and
    // down.
    cairo_translate(cr, 64, y);
    cairo_scale(cr, 1, squash);
    glow(cr, 0, 0, r, {0.1, 0.05, 0.1}, 0.5);
    cairo_restore(cr);
}

// Paints from the ground up: shadow, robe, head, then the hat, which must come last to cover the
// top of the head. Characters 1 to 4 get hues 90, 160, 230 and 300.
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
            // The arc covers almost the whole upper half circle, and closing it draws a flat brow
            // edge at about y 48.5, above the eyes at 54.
            cairo_arc(cr, 64, 50, 24, M_PI * 1.02, M_PI * 1.98);
            cairo_close_path(cr);
            fillOutline(cr, robeDark, kInk, 4);
            break;
        case 3:  // a wide straw hat
            ellipsePath(cr, 64, 38, 34, 8);
            fillOutline(cr, hex(0xe8c070), kInk, 4);
            ellipsePath(cr, 64, 30, 16, 10);
            fillOutline(cr, hex(0xe8c070), kInk, 4);
            break;
        // Character 4 lands here, since 4 % 4 is 0.
        default:  // a flower in the hair
            starPath(cr, 78, 36, 9, 5, 5, 0);
            fillOutline(cr, hex(0xffb0cc), kInk, 2.5);
            break;
    }
}

void angel(cairo_t* cr) {
    glow(cr, 128, 120, 128, hex(0xfff4d0), 0.6);
    // The wings are painted first so that the gown covers their roots. Each has three feathers,
    // turned by -0.5, -0.05 and 0.4 and shortened from 52 to 44 to 36, with later ones overlapping
    // earlier ones.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 128 + side * 24, 120);
            cairo_rotate(cr, side * (-0.5 + k * 0.45));
            ellipsePath(cr, side * 50, 0, 52 - k * 8, 18);
            // Cairo has already transformed the path's points, so the feather keeps its place and
            // angle after the restore.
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
    // From pi to 2 pi is the upper half with y pointing down, which makes a cap of hair over the
    // head.
    cairo_arc(cr, 128, 90, 27, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutline(cr, hex(0xffe890), hex(0x6a5020), 3.5);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 128 + side * 9, 102, 4, M_PI * 0.1, M_PI * 0.9);
        setColor(cr, hex(0x4a4a6a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    ellipsePath(cr, 128, 56, 30, 8);
    setColor(cr, hex(0x6a4a10));
    // A dark stroke of 9 under a pale one of 5 leaves the halo a 2 px rim on each side.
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
    for (int k = 0; k < 5; ++k) {
        // Bars stand at 32, 48, 64, 80 and 96. They follow the base and roof so that their ends
        // overlap both, and the light comes after them so that it shines over the bars.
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
    glow(cr, 64, 76, 22, hex(0xfff0a0), 0.7);
    cairo_arc(cr, 64, 76, 6, 0, 2 * M_PI);
    setColor(cr, hex(0xfff6c8));
    cairo_fill(cr);
}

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
        // Each finger is one curve starting where the last ended, so the hand stays a single
        // outline. The control points lie well above the curve: at height 28 the outer fingers
        // peak near 34.5, and at 20 the middle two peak near 28.5.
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
        // The left board hangs at 34 and the right one at 62. Both start at the post's centre, and
        // their tips are level with the middle of the 22 px board.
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

}  // namespace

void drawSpirits(Output& out) {
    for (int id = 1; id <= kSpirits; ++id) {
        // A fresh canvas per id keeps one picture's pixels and drawing state out of the next.
        Canvas c(128, 128);
        spirit(c.cr(), id);
        out.write(c, fmt::format("sprits/{}.png", id));
    }
}

void drawStories(Output& out) {
    for (int id = 1; id <= kSpirits; ++id) {
        Canvas c(512, 288);
        storyScene(c.cr(), id);
        out.write(c, fmt::format("story/{}.png", id));
    }
}

void drawMap(Output& out) {
    for (int n = 1; n <= 4; ++n) {
        Canvas c(128, 128);
        mapCharacter(c.cr(), n);
        out.write(c, fmt::format("map/chara{}.png", n));
    }
    Canvas c(256, 256);
    angel(c.cr());
    out.write(c, "map/engel.png");
    // These three need only a context, so they share one loop; a further 128 px object takes just
    // another row.
    const std::pair<void (*)(cairo_t*), const char*> objects[] = {{cage, "map/cage.png"}, {hand, "map/hand.png"}, {signpost, "map/doshi.png"}};
    for (const auto& [draw, file] : objects) {
        Canvas o(128, 128);
        draw(o.cr());
        out.write(o, file);
    }
}

}  // namespace art

// Seeds as they lie under the tree, the grown bud with tentacles peeking out, and the three
// animations of each family as horizontal strips of 96 x 96 frames.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "Palette.h"

namespace art {

namespace {

// The drawing functions below use fixed positions such as centre 48 and ground 80, so changing
// this alone resizes the cell but not what is in it.
constexpr int kSize = 96;
// The animations test for particular frame numbers and divide by fixed spans, for example (i - 4)
// / 3.0 in glowUp, so another count means reworking them as well.
constexpr int kFrames = 8;
constexpr double kLine = 3.2;

// Squashes a round glow to 0.28 of its height, so a radius of 36 reaches about 10 up and down.
// Call it before the seed or bud so that it lies underneath.
void groundShadow(cairo_t* cr, double rx) {
    cairo_save(cr);
    cairo_translate(cr, 48, 80);
    cairo_scale(cr, 1, 0.28);
    glow(cr, 0, 0, rx, {0.12, 0.06, 0.1}, 0.55);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
    if (alpha <= 0 || r <= 0) return;
    glow(cr, x, y, r * 2.2, hex(0xfff6c0), alpha * 0.6);
    starPath(cr, x, y, r, r * 0.3, 4, 0);
    setColor(cr, {1, 1, 1}, alpha);
    cairo_fill(cr);
}

// A seed lying on its side; `crack` opens a split along the top as it sprouts.
void seedShape(cairo_t* cr, Family f, double cx, double cy, double scale, double crack, double glowAmount) {
    Palette p = familyPalette(f);
    // Half width and half height of the shell. After the translate below, the seed's centre is the
    // origin and negative y points up.
    double rx = 26 * scale, ry = 18 * scale;
    if (glowAmount > 0) glow(cr, cx, cy, rx * 2.2, p.glow, glowAmount);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // About ten degrees anticlockwise on screen, which lifts the right end of the seed.
    cairo_rotate(cr, -0.18);
    // Filling and clipping both use up the path, so the same ellipse is built afresh for the fill,
    // the clip and the outline.
    auto body = [&] { ellipsePath(cr, 0, 0, rx, ry); };
    // Bits that stick out of the shell go first so the outline overlaps them.
    if (f == Family::aku) {
        // One horn per side. At scale 1 the right one stands on x 4 to 14 and leans outward to a
        // tip near (16, -29), well above the shell's top at -18.
        for (int s : {-1, 1}) {
            cairo_move_to(cr, s * rx * 0.35 - 5 * scale, -ry * 0.8);
            cairo_curve_to(cr, s * rx * 0.4, -ry * 1.3, s * rx * 0.55, -ry * 1.5, s * rx * 0.62, -ry * 1.6);
            cairo_line_to(cr, s * rx * 0.35 + 5 * scale, -ry * 0.85);
            cairo_close_path(cr);
            fillOutline(cr, hex(0xe8dcc8), kInk, kLine * 0.8);
        }
    } else if (f == Family::mushi) {
        for (int s : {-1, 1}) {
            cairo_move_to(cr, -rx * 0.8, s * 3 * scale);
            cairo_curve_to(cr, -rx * 1.1, s * 6 * scale, -rx * 1.25, s * 10 * scale, -rx * 1.2, s * 14 * scale);
        }
        setColor(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    body();
    // The inner circle sits up and to the left, which puts the light there; the outer one is a
    // little wider than the shell, so the shade colour is not quite reached at the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(-rx * 0.35, -ry * 0.45, 1, 0, 0, rx * 1.1);
    cairo_pattern_add_color_stop_rgb(g, 0, p.light.r, p.light.g, p.light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, p.body.r, p.body.g, p.body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, p.shade.r, p.shade.g, p.shade.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The family markings may run past the shell and are trimmed by this clip. It has to be
    // dropped again before the outline, half of whose width lies outside the ellipse.
    cairo_save(cr);
    body();
    cairo_clip(cr);
    // Colour and width for the families that simply stroke their marking; niku and aku set their
    // own colour.
    setColor(cr, p.shade, 0.8);
    cairo_set_line_width(cr, 2.2);
    switch (f) {
        case Family::mushi:
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, k * rx * 0.42 - 4, -ry);
                cairo_curve_to(cr, k * rx * 0.42 + 4, -ry * 0.3, k * rx * 0.42 + 4, ry * 0.3, k * rx * 0.42 - 4, ry);
            }
            cairo_stroke(cr);
            break;
        case Family::kusa:
            cairo_move_to(cr, -rx, 0);
            cairo_curve_to(cr, -rx * 0.3, -ry * 0.4, rx * 0.3, -ry * 0.4, rx, 0);
            cairo_stroke(cr);
            break;
        case Family::uroko:
            for (int row = 0; row < 3; ++row)
                for (int col = -3; col <= 3; ++col) {
                    // Without a new sub-path cairo would join each arc to the one before with a
                    // straight line. The arcs are the lower halves of circles, and the middle row
                    // is shifted by half a column, like overlapping scales.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, col * 8 * scale + (row % 2) * 4 * scale, -ry * 0.6 + row * 8 * scale, 4.5 * scale,
                              0.1, M_PI - 0.1);
                }
            cairo_stroke(cr);
            break;
        case Family::niku:
            for (int k = 0; k < 3; ++k) {
                // The middle spot sits 6 higher than its neighbours. Each is filled at once, which
                // empties the path before the next arc.
                cairo_arc(cr, -rx * 0.4 + k * rx * 0.4, ry * 0.2 - (k % 2) * 6, 3.5 * scale, 0, 2 * M_PI);
                setColor(cr, p.accent, 0.8);
                cairo_fill(cr);
            }
            cairo_move_to(cr, -rx * 0.6, -ry * 0.3);
            cairo_curve_to(cr, -rx * 0.2, -ry * 0.7, rx * 0.1, -ry * 0.1, rx * 0.6, -ry * 0.5);
            setColor(cr, p.accent, 0.7);
            cairo_stroke(cr);
            break;
        case Family::umi:
            cairo_move_to(cr, 0, 0);
            // A spiral of 39 short lines: the angle ends near 12.5 radians, about two turns, and
            // the radius near 16. Stretched by 1.3 in x it reaches about 21 at scale 1, inside the
            // half width of 26.
            for (int k = 1; k < 40; ++k) {
                double a = k * 0.32, r = k * 0.42 * scale;
                cairo_line_to(cr, std::cos(a) * r * 1.3, std::sin(a) * r);
            }
            cairo_stroke(cr);
            break;
        case Family::aku:
            starPath(cr, 0, 0, 7 * scale, 3 * scale, 4, 0);
            setColor(cr, p.accent);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
    // Highlight.
    ellipsePath(cr, -rx * 0.4, -ry * 0.45, rx * 0.28, ry * 0.2);
    setColor(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    // Drawn after the fill, markings and highlight so that the contour covers their edges.
    body();
    setColor(cr, kInk);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    if (crack > 0) {
        // A zigzag split along the top, glowing from inside.
        cairo_move_to(cr, -rx * 0.5 * crack, -ry * 0.55);
        // `crack` stretches the split sideways only. At 1 and scale 1 it runs from x -13 to 13 in
        // steps of 6.5, dipping to y -5.4 at odd points and rising to -10.8 at even ones. The wide
        // glow stroke keeps the path for the thin dark one on top.
        for (int k = 1; k <= 4; ++k) cairo_line_to(cr, (-0.5 + k * 0.25) * rx * crack, -ry * (k % 2 ? 0.3 : 0.6));
        setColor(cr, p.glow);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (f == Family::kusa) {
        // A tiny sprout leaf on top of the kusa seed.
        cairo_move_to(cr, cx + 2, cy - ry + 2);
        cairo_curve_to(cr, cx + 4, cy - ry - 8, cx + 14, cy - ry - 12, cx + 20, cy - ry - 10);
        cairo_curve_to(cr, cx + 14, cy - ry - 2, cx + 8, cy - ry, cx + 2, cy - ry + 2);
        fillOutline(cr, hsl(110, 0.6, 0.55), kInk, 2.4);
    }
}

// The grown seed: a closed flower bud; `open` spreads the petals, `peek` pushes tentacles out.
void bud(cairo_t* cr, Family f, double cx, double base, double scale, double open, double peek, double whiten) {
    // `base` is the height of the foot, and the rest grows upward from it: base 80 at scale 1 puts
    // the tip at 34. Parts are painted from back to front, so the tentacles must come before the
    // petals that hide their roots.
    Palette p = familyPalette(f);
    double h = 46 * scale, w = 24 * scale;
    double top = base - h;
    // Sepals, tentacles and petals are all blended towards white by `whiten`, while the ink
    // outlines stay dark, so the bud keeps its shape even in a full flash.
    Rgb petal = mix(p.body, {1, 1, 1}, whiten), petalDark = mix(p.shade, {1, 1, 1}, whiten);
    // Sepals at the foot of the bud.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx, base);
        cairo_curve_to(cr, cx + s * 10 * scale, base - 2, cx + s * 22 * scale, base - 4, cx + s * 28 * scale, base - 12 * scale);
        cairo_curve_to(cr, cx + s * 18 * scale, base - 14 * scale, cx + s * 8 * scale, base - 8 * scale, cx, base);
        fillOutline(cr, mix(hsl(110, 0.45, 0.45), {1, 1, 1}, whiten), kInk, kLine * 0.8);
    }
    // Tentacle tips curling out between the petals.
    if (peek > 0) {
        int n = 3;
        for (int k = 0; k < n; ++k) {
            // -1, 0 and 1 for left, middle and right.
            double side = k - 1;
            Tentacle t;
            t.base = {cx + side * 7 * scale, top + h * 0.3};
            // Straight up is -pi/2; the outer two lean 0.5 radians away from it when closed and
            // 0.9 when fully open.
            t.angle = -M_PI / 2 + side * (0.5 + open * 0.4);
            // At peek 1 and scale 1 the outer tentacles are 28 long and the middle one about 32.
            // `peek` is not clamped, and getAnime goes above 1 to stretch them further.
            t.length = (12 + 16 * peek) * scale * (k == 1 ? 1.15 : 1.0);
            t.width = 8 * scale;
            t.tipWidth = 2.5 * scale;
            t.bend = side * 0.4;
            // The outer tips curl against their own bend, mirrored left and right. The middle one
            // has side 0 and would not curl at all without its own factor.
            t.curl = (side == 0 ? 1.0 : -side) * (1.6 - peek * 0.5);
            tentaclePath(cr, t);
            fillOutline(cr, mix(p.accent, {1, 1, 1}, whiten), kInk, kLine * 0.75);
        }
    }
    // Three petals: two at the sides leaning out as the bud opens, one in front.
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx, base - 4 * scale);
        // From about 13 degrees when closed to about 44 when fully open.
        cairo_rotate(cr, s * (0.22 + open * 0.55));
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * w * 1.1, -h * 0.2, s * w * 0.9, -h * 0.75, s * 2, -h);
        cairo_curve_to(cr, s * -w * 0.2, -h * 0.7, s * -w * 0.2, -h * 0.3, 0, 0);
        // Cairo transforms points as they are added and does not save the path with the state, so
        // the petal keeps its tilt after this restore.
        cairo_restore(cr);
        fillOutline(cr, petalDark, kInk, kLine);
    }
    cairo_move_to(cr, cx, base - 2 * scale);
    // Opening lowers the tip by a fifth of the height, from 34 to about 43 for a full-size bud on
    // ground 80, which uncovers more of the tentacles behind.
    cairo_curve_to(cr, cx - w * 1.05, base - h * 0.25, cx - w * 0.7, top + h * 0.25 + open * h * 0.15, cx, top + open * h * 0.2);
    cairo_curve_to(cr, cx + w * 0.7, top + h * 0.25 + open * h * 0.15, cx + w * 1.05, base - h * 0.25, cx, base - 2 * scale);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w, top, cx + w, base);
    Rgb l = mix(p.light, {1, 1, 1}, whiten);
    cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(g, 1, petal.r, petal.g, petal.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kInk);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    // A vein down the front petal and the family's colour at its tip.
    cairo_move_to(cr, cx, base - h * 0.15);
    cairo_curve_to(cr, cx - 2, base - h * 0.45, cx - 2, top + h * 0.35, cx, top + h * 0.2 + open * h * 0.2);
    setColor(cr, p.accent, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// With a half height of 18, a centre at 62 puts the seed's underside at 80, the middle of the
// shadow.
void seedPicture(cairo_t* cr, Family f) {
    groundShadow(cr, 36);
    seedShape(cr, f, 48, 62, 1.0, 0, 0);
}

// The defaults give the resting bud used for the still picture; the animations pass their own
// values.
void hanaPicture(cairo_t* cr, Family f, double open = 0, double peek = 1, double whiten = 0) {
    groundShadow(cr, 34);
    bud(cr, f, 48, 80, 1.0, open, peek, whiten);
}

void glowUp(cairo_t* cr, Family f, int i) {
    // 0-1 the seed stirs, 2-3 it cracks and a shoot shows, 4-6 the bud rises, 7 the grown bud.
    Palette p = familyPalette(f);
    if (i <= 3) {
        groundShadow(cr, 36);
        // Sideways shift in pixels: the seed stands at x 45 in frame 1, 50 in frame 2 and 48
        // otherwise.
        double wobble = i == 1 ? -3 : i == 2 ? 2 : 0;
        // The shoot goes in before the seed so that the shell hides its foot. A green stroke of 4
        // over a dark one of 7 leaves an outline of 1.5 on each side.
        if (i == 3) {
            cairo_move_to(cr, 48, 52);
            cairo_curve_to(cr, 46, 40, 50, 34, 56, 30);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 7);
            cairo_stroke_preserve(cr);
            setColor(cr, hsl(110, 0.55, 0.5));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        // The glow strengthens with the frame, from 0 to 0.75, and the split appears at full width
        // from frame 2.
        seedShape(cr, f, 48 + wobble, 62, 1.0, i >= 2 ? 1.0 : 0, 0.25 * i);
        if (i >= 1) sparkle(cr, 24 + i * 10, 26, 5, 0.8);
        return;
    }
    // Frames 4 to 7 give scales of 0.5, 0.67, 0.83 and 1.
    double t = (i - 4) / 3.0;  // 0 .. 1
    double scale = 0.5 + t * 0.5;
    groundShadow(cr, 28 + t * 6);
    glow(cr, 48, 60, 44, p.glow, 0.5 * (1 - t * 0.7));
    // Tentacles come out in frame 7 alone, where bud and shadow have the same measures as in
    // hanaPicture's default, so the strip ends on the resting pose.
    bud(cr, f, 48, 80, scale, 0, i == 7 ? 1.0 : 0, 0);
    sparkle(cr, 20 + i * 5, 20 + (i % 2) * 14, 5, 0.9);
    sparkle(cr, 84 - i * 4, 26 + (i % 3) * 6, 4, 0.7);
}

void changeAnime(cairo_t* cr, Family f, int i) {
    // A swirl of light gathers, flashes white, and the bud of this family is there.
    Palette p = familyPalette(f);
    double t = i / static_cast<double>(kFrames - 1);
    // Peaks at t 0.45 and is gone 0.31 to either side: frame 3 gets about 0.93, frame 4 about
    // 0.61, and frames 0 and 6 nothing.
    double flash = std::max(0.0, 1.0 - std::abs(t - 0.45) * 3.2);
    groundShadow(cr, 34);
    glow(cr, 48, 50, 48, i < 4 ? hex(0xffffff) : p.glow, 0.35 + 0.55 * flash);
    // Over the eight frames this gives 0.3, 0.5, 0.7, 0.95, 0.95, 0.6, 0.3 and 0, so the last
    // frame shows the family's true colours.
    double whiten = i < 3 ? 0.3 + 0.2 * i : i < 5 ? 0.95 : std::max(0.0, 0.6 - (i - 5) * 0.3);
    hanaPicture(cr, f, 0, 1, whiten);
    for (int k = 0; k < 6; ++k) {
        // Six sparkles 60 degrees apart turn together by 4 radians over the strip, while their
        // ring shrinks from 38 to 20.
        double a = k * M_PI / 3 + t * 4.0;
        double r = 38 - t * 18;
        sparkle(cr, 48 + std::cos(a) * r, 50 + std::sin(a) * r * 0.8, 4 + flash * 3, 1.0 - t * 0.7);
    }
}

void getAnime(cairo_t* cr, Family f, int i) {
    // The bud opens, the tentacles stretch up, then everything bursts into sparkles and is gone.
    double t = i / static_cast<double>(kFrames - 1);
    Palette p = familyPalette(f);
    if (i < 6) {
        // The bud is whole up to frame 3, then drops to 0.7 and 0.4 as it rises by 12 and 18
        // pixels.
        double fade = i < 4 ? 1.0 : 1.0 - (i - 3) * 0.3;
        // The bud is painted opaque into a group and faded once as a whole; fading part by part
        // would let the hidden petals and tentacles show through. Popping the group also undoes
        // the lift, so the burst below stays in place.
        cairo_push_group(cr);
        double lift = i < 4 ? 0 : (i - 3) * 6;
        cairo_translate(cr, 0, -lift);
        // Fully open from frame 4 on, since t * 2 passes 1 there.
        hanaPicture(cr, f, std::min(1.0, t * 2), 1.0 + t * 0.5, 0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fade);
    }
    if (i >= 2) {
        // Runs from 0 in frame 2 to 1 in frame 7, so the burst overlaps the fading bud. The ring
        // widens from 8 to 42 as the sparkles shrink from 5 to 3 and dim to 0.2.
        double burst = (i - 2) / 5.0;
        glow(cr, 48, 40, 20 + burst * 30, p.glow, 0.7 * (1 - burst * 0.6));
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4 + 0.3;
            double r = 8 + burst * 34;
            sparkle(cr, 48 + std::cos(a) * r, 42 + std::sin(a) * r * 0.9, 5 - burst * 2, 1.0 - burst * 0.8);
        }
    }
}

}  // namespace

// Writes two stills and three strips per family, each on a fresh canvas so that no drawing state
// carries over. A failed write is counted by `out` and does not stop the rest.
void drawSeeds(Output& out) {
    for (Family f : kFamilies) {
        std::string code = familyCode(f);
        {
            Canvas c(kSize, kSize);
            seedPicture(c.cr(), f);
            out.write(c, fmt::format("seed/{}_seed.png", code));
        }
        {
            Canvas c(kSize, kSize);
            hanaPicture(c.cr(), f);
            out.write(c, fmt::format("seed/{}_hana.png", code));
        }
        // The animations share one signature, so another can join by adding an entry to the list
        // below; its name becomes part of the file name.
        struct Anime {
            const char* name;
            void (*draw)(cairo_t*, Family, int);
        };
        for (Anime a : {Anime{"glowup", glowUp}, Anime{"change", changeAnime}, Anime{"get", getAnime}}) {
            Canvas c(kSize * kFrames, kSize);
            // drawStrip moves the origin to each cell and clips to it, so the animations draw as
            // if on a single picture and glows near an edge cannot spill into the next frame.
            drawStrip(c, kSize, kFrames, [&](cairo_t* cr, int i) { a.draw(cr, f, i); });
            out.write(c, fmt::format("seed/{}_{}.png", code, a.name));
        }
    }
}

}  // namespace art

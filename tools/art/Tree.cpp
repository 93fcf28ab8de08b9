// The spirit tree at its ten growth stages: a sprout, a sapling, then a tree whose canopy widens
// and begins to glow. Every stage stands on a mound at the bottom centre, so scaling keeps it grounded.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "Palette.h"

namespace art {

namespace {

// The drawing code writes the centre line as a literal 200, half of kW, so changing the width here
// does not move the tree.
constexpr int kW = 400, kH = 480;
// Leaves room for the mound below: at stage 10 its ellipse reaches 450 + 22 = 472 of the 480 px
// height.
constexpr double kGround = 446;
constexpr double kLine = 6;

const Rgb kBark = hex(0x7a5640), kBarkDark = hex(0x4e3426), kBarkLight = hex(0xa07a5a);
const Rgb kLeaf = hsl(150, 0.45, 0.42), kLeafDark = hsl(165, 0.45, 0.28), kLeafLight = hsl(135, 0.55, 0.62);
const Rgb kSpirit = hsl(185, 0.95, 0.78), kBlossom = hex(0xffb6d0);

// Layers earth, grass, outline and tufts. The grass ellipse sits 8 px higher than the earth, which
// leaves a strip of earth along the bottom: 7.8 px at stage 1 and 6 px at stage 10.
void mound(cairo_t* cr, double rx, int stage) {
    ellipsePath(cr, 200, kGround + 4, rx, 14 + stage * 0.8);
    fillOutline(cr, hex(0x8a6a4a), kInk, kLine * 0.8);
    // A grassy top over the earth.
    cairo_save(cr);
    ellipsePath(cr, 200, kGround + 4, rx, 14 + stage * 0.8);
    // Keeps the slightly wider grass ellipse from spilling outside the earth.
    cairo_clip(cr);
    ellipsePath(cr, 200, kGround - 4, rx * 1.02, 14 + stage);
    setColor(cr, hsl(105, 0.45, 0.48));
    cairo_fill(cr);
    cairo_restore(cr);
    // The grass has covered the inner half of the first outline, so it is stroked again. This must
    // follow the restore, or the clip would cut off the outer half.
    ellipsePath(cr, 200, kGround + 4, rx, 14 + stage * 0.8);
    setColor(cr, kInk);
    cairo_set_line_width(cr, kLine * 0.8);
    cairo_stroke(cr);
    Rng rng(900 + stage);
    for (int k = 0; k < 4 + stage; ++k) {
        double x = 200 + rng.uniform(-rx * 0.85, rx * 0.85);
        double y = kGround + rng.uniform(-6, 6);
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + b * 3, y - 6, x + b * 6, y - 10, x + b * 8, y - 14);
        }
        setColor(cr, hsl(110, 0.5, 0.32));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The leaf is laid out along the x axis from its base and then turned by angle. Both restores come
// before painting; the path keeps its turned points, while the line widths are set in picture
// units.
void leafShape(cairo_t* cr, Point base, double angle, double len, double wid) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.25, -wid, len * 0.8, -wid * 0.9, len, 0);
    cairo_curve_to(cr, len * 0.8, wid * 0.9, len * 0.25, wid, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillOutline(cr, kLeafLight, kInk, kLine * 0.8);
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, len * 0.08, 0);
    cairo_curve_to(cr, len * 0.4, -wid * 0.12, len * 0.6, -wid * 0.12, len * 0.85, 0);
    cairo_restore(cr);
    setColor(cr, kLeafDark, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void stem(cairo_t* cr, double top, double width, double sway) {
    Tentacle s;
    s.base = {200, kGround - 4};
    s.angle = -M_PI / 2;
    // The base is 4 px above kGround, so an unbent stem ends 4 px above top: with top 250 it runs
    // 196 px from 442 to 246.
    s.length = kGround - top;
    s.width = width;
    s.tipWidth = width * 0.6;
    s.bend = sway;
    s.curl = 0;
    tentaclePath(cr, s);
    fillOutline(cr, hsl(120, 0.4, 0.45), kInk, kLine * 0.8);
}

void sprout(cairo_t* cr, int stage) {
    mound(cr, 110 + stage * 20, stage);
    if (stage == 1) {
        stem(cr, 250, 18, 0.15);
        Point tip{205, 252};
        leafShape(cr, tip, -2.7, 120, 42);
        leafShape(cr, tip, -0.45, 130, 44);
        glow(cr, 205, 250, 40, kSpirit, 0.35);
    } else {
        // The leaf and bud positions below are fixed numbers, not read from the stem. A change to
        // its top or sway has to be carried over to them by hand.
        stem(cr, 110, 24, 0.12);
        leafShape(cr, {200, 340}, -2.6, 120, 40);
        leafShape(cr, {204, 290}, -0.5, 130, 42);
        leafShape(cr, {206, 220}, -2.5, 110, 36);
        leafShape(cr, {207, 180}, -0.6, 110, 36);
        // A closed bud at the top, the first sign of the spirit inside.
        glow(cr, 208, 110, 60, kSpirit, 0.45);
        ellipsePath(cr, 208, 112, 24, 32);
        fillOutline(cr, hsl(165, 0.5, 0.6), kInk, kLine * 0.8);
        ellipsePath(cr, 202, 104, 7, 11);
        setColor(cr, {1, 1, 1}, 0.6);
        cairo_fill(cr);
    }
}

struct Blob {
    double x, y, r;
};

void branch(cairo_t* cr, Point from, double angle, double len, double width) {
    Tentacle b;
    b.base = from;
    b.angle = angle;
    b.length = len;
    b.width = width;
    b.tipWidth = std::max(4.0, width * 0.35);
    // Branches left of vertical take the negative bend; the others, an exactly upright one
    // included, take the positive one.
    b.bend = (angle < -M_PI / 2 ? -0.3 : 0.3);
    b.curl = 0;
    tentaclePath(cr, b);
    fillOutline(cr, kBark, kInk, kLine * 0.8);
}

// Paints from back to front: light, mound, roots, trunk, branches, crown, then the ornaments. It
// expects stage 3 or more, since smaller stages would make g negative.
void grownTree(cairo_t* cr, int stage) {
    double g = stage - 3;  // 0 .. 7
    // The crown's half width stops growing at 164, which takes effect at stages 9 and 10 (170 and
    // 181 before the cap).
    double crx = std::min(104 + g * 11, 164.0), cry = 84 + g * 6;
    double ccy = 190 - g * 7;
    double baseW = 58 + g * 15, topW = 34 + g * 7;
    // One generator serves the branches, crown, tendrils, blossoms, lanterns and motes in that
    // order, so an extra draw in one changes the look of those after it.
    Rng rng(4000 + stage);

    // Spirit light behind the crown for the older trees.
    if (stage >= 6) glow(cr, 200, ccy, crx * 1.25, kSpirit, 0.12 + 0.06 * (stage - 6));
    if (stage == 10) glow(cr, 200, ccy - 10, 200, hex(0xfff2b0), 0.35);
    mound(cr, 120 + stage * 7, stage);

    // Roots flare out over the mound once the tree is sturdy.
    if (stage >= 5) {
        for (int side : {-1, 1}) {
            // Integer division gives one root per side at stages 5 and 6, two at 7 and 8, and
            // three at 9 and 10. Each further root points more steeply down and is 10 px shorter.
            for (int k = 0; k < 1 + (stage - 5) / 2; ++k) {
                Tentacle r;
                r.base = {200 + side * baseW * 0.25, kGround - 20};
                r.angle = side > 0 ? 0.35 + k * 0.25 : M_PI - 0.35 - k * 0.25;
                r.length = 50 + g * 6 - k * 10;
                r.width = 22 + g * 2;
                r.tipWidth = 5;
                r.bend = side * 0.4;
                r.curl = 0;
                tentaclePath(cr, r);
                fillOutline(cr, kBark, kInk, kLine * 0.8);
            }
        }
    }
    // The trunk, tapering up into the crown.
    double top = ccy + cry * 0.55;
    cairo_move_to(cr, 200 - baseW / 2, kGround - 6);
    cairo_curve_to(cr, 200 - baseW * 0.3, kGround - 60, 200 - topW * 0.6, top + 60, 200 - topW / 2, top);
    cairo_line_to(cr, 200 + topW / 2, top);
    cairo_curve_to(cr, 200 + topW * 0.6, top + 60, 200 + baseW * 0.3, kGround - 60, 200 + baseW / 2, kGround - 6);
    cairo_close_path(cr);
    fillOutline(cr, kBark, kInk, kLine);
    // Bark grooves.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, 200 + k * baseW * 0.18, kGround - 14);
        cairo_curve_to(cr, 200 + k * baseW * 0.12, kGround - 80, 200 + k * topW * 0.2, top + 80, 200 + k * topW * 0.15, top + 10);
    }
    setColor(cr, kBarkDark, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A hollow in the trunk where the spirit sleeps, glowing in the great trees.
    if (stage >= 4) {
        double hy = kGround - (kGround - top) * 0.42, hr = 9 + g * 1.6;
        if (stage >= 8) glow(cr, 200, hy, hr * 3.2, kSpirit, 0.7);
        ellipsePath(cr, 200, hy, hr * 0.75, hr);
        fillOutline(cr, stage >= 8 ? hsl(185, 0.9, 0.7) : kBarkDark, kInk, kLine * 0.7);
    }
    // Branches reaching into the crown.
    int branches = 2 + std::min(4, stage / 2);
    for (int k = 0; k < branches; ++k) {
        // There are at least three branches, because this function starts at stage 3, so the
        // divisor is never zero. t runs from 0 to 1 and fans the branches 1.3 radians to either
        // side of upright.
        double t = static_cast<double>(k) / (branches - 1);
        double a = -M_PI / 2 + (t - 0.5) * 2.6;
        branch(cr, {200 + (t - 0.5) * topW * 0.5, top + 16}, a, crx * 0.75 + rng.uniform(-10, 10), topW * 0.5);
    }

    // The crown: overlapping blobs on and inside an ellipse. Outlines first, then fills, so only
    // the outer edge of the union keeps its line.
    std::vector<Blob> blobs;
    int rim = 8 + stage;
    for (int k = 0; k < rim; ++k) {
        double a = k * 2 * M_PI / rim + rng.uniform(-0.1, 0.1);
        double r = (34 + g * 3) * rng.uniform(0.85, 1.15);
        // Centres are pulled in by 0.8 of the radius, so each blob bulges a little past the
        // ellipse. At stage 3, r 34 at angle 0 puts the centre at 276.8 and the edge at 310.8,
        // against 304 for the ellipse.
        blobs.push_back({200 + std::cos(a) * (crx - r * 0.8), ccy + std::sin(a) * (cry - r * 0.8) * 0.95, r});
    }
    // Fills the middle that the ring of rim blobs could leave open.
    blobs.push_back({200, ccy, std::min(crx, cry) * 0.8});
    for (auto& b : blobs) {
        cairo_arc(cr, b.x, b.y, b.r + kLine, 0, 2 * M_PI);
        setColor(cr, kInk);
        cairo_fill(cr);
    }
    for (auto& b : blobs) {
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
        setColor(cr, mix(kLeaf, hsl(172, 0.5, 0.45), g / 7.0));
        cairo_fill(cr);
    }
    // Shade the lower side, light the upper blobs.
    cairo_save(cr);
    for (auto& b : blobs) {
        // Without this, each arc would be joined to the last by a line and the clip would include
        // stray slivers between blobs.
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
    }
    // Uses the blobs without the extra kLine, so shade and highlights stop short of the ink around
    // the crown.
    cairo_clip(cr);
    ellipsePath(cr, 200, ccy + cry * 0.9, crx * 1.1, cry * 0.55);
    setColor(cr, kLeafDark, 0.6);
    cairo_fill(cr);
    for (auto& b : blobs) {
        // The shade ellipse begins at 0.35 of cry below the centre, so blobs centred lower than
        // 0.3 get no highlight.
        if (b.y > ccy + cry * 0.3) continue;
        cairo_arc(cr, b.x - b.r * 0.25, b.y - b.r * 0.3, b.r * 0.55, 0, 2 * M_PI);
        setColor(cr, kLeafLight, 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // Hanging tendrils, like soft tentacles, from the older crowns.
    if (stage >= 6) {
        int n = 2 + (stage - 6) * 2;
        for (int k = 0; k < n; ++k) {
            // The half step spaces the tendrils evenly and keeps them off both ends. With two of
            // them, t is 0.25 and 0.75.
            double t = (k + 0.5) / n;
            double x = 200 + (t - 0.5) * crx * 1.6;
            // Follows the lower arc of an ellipse, so the outer tendrils hang from higher up than
            // the middle ones.
            double y = ccy + cry * 0.75 * std::sqrt(std::max(0.0, 1 - std::pow((x - 200) / crx, 2)));
            Tentacle v;
            v.base = {x, y};
            v.angle = M_PI / 2;
            v.length = 50 + rng.uniform(0, 40) + (stage - 6) * 6;
            v.width = 9;
            v.tipWidth = 4;
            v.bend = (t < 0.5 ? 0.3 : -0.3);
            v.curl = (t < 0.5 ? 1.2 : -1.2);
            tentaclePath(cr, v);
            fillOutline(cr, hsl(160, 0.45, 0.5), kInk, 3.5);
            // Reads the end of the same curve that was just drawn, so the light sits on the tip
            // wherever the curl takes it.
            Point tip = tentacleSpine(v).back();
            glow(cr, tip.x, tip.y, 14, kSpirit, 0.9);
        }
    }
    // Blossoms from stage 7 and spirit lanterns from stage 5.
    if (stage >= 7) {
        for (int k = 0; k < (stage - 6) * 5; ++k) {
            // The square root spreads points evenly over the area; using the draw directly would
            // crowd them at the centre. The lanterns below do the same.
            double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0.05, 0.9));
            double x = 200 + std::cos(a) * crx * d * 0.9, y = ccy + std::sin(a) * cry * d * 0.85;
            starPath(cr, x, y, 9, 5, 5, rng.uniform(0, 1));
            fillOutline(cr, kBlossom, hex(0x8a3a5a), 2);
            cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
            setColor(cr, hex(0xffe070));
            cairo_fill(cr);
        }
    }
    if (stage >= 5) {
        for (int k = 0; k < (stage - 4) * 2; ++k) {
            double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0.1, 0.85));
            double x = 200 + std::cos(a) * crx * d * 0.85, y = ccy + std::sin(a) * cry * d * 0.8;
            glow(cr, x, y, 16 + stage, kSpirit, 0.8);
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            setColor(cr, {1, 1, 1}, 0.95);
            cairo_fill(cr);
        }
    }
    if (stage == 10) {
        // At stage 10 the crown would put the halo at 141 - 126 - 6 = 9, where the canvas would
        // cut its top. The floor of 26 keeps the 14 px ellipse and its stroke in the picture.
        ellipsePath(cr, 200, std::max(26.0, ccy - cry - 6), 70, 14);
        setColor(cr, hex(0x6a4a10));
        cairo_set_line_width(cr, 11);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xfff2a8));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        glow(cr, 200, std::max(26.0, ccy - cry - 6), 90, hex(0xfff4b0), 0.45);
    }
    // Motes of spirit light drifting about the great trees.
    if (stage >= 8) {
        for (int k = 0; k < (stage - 7) * 6; ++k) {
            double x = rng.uniform(20, kW - 20), y = rng.uniform(20, kGround - 40);
            double r = rng.uniform(3, 6);
            // The whole condition is tested before the choice: at stage 10 odd motes are warm and
            // even ones spirit blue, while at stages 8 and 9 all are blue.
            glow(cr, x, y, r * 3, stage == 10 && k % 2 ? hex(0xfff0a0) : kSpirit, 0.8);
            cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
            setColor(cr, {1, 1, 1});
            cairo_fill(cr);
        }
    }
}

}  // namespace

void drawTrees(Output& out) {
    for (int stage = 1; stage <= 10; ++stage) {
        Canvas c(kW, kH);
        // Stages 1 and 2 are sprouts with hand-placed leaves; from 3 on the sizes are computed
        // from the stage.
        if (stage <= 2) sprout(c.cr(), stage);
        else grownTree(c.cr(), stage);
        out.write(c, fmt::format("wood/wood{}.png", stage));
    }
}

}  // namespace art

// Body plans for the creatures whose profile names an animal of its own (a lizard, a snake, a fish, a
// dragon, a jellyfish, coral, a clam, a sea slug, a spiral shell, a many-legged crawler): drawn in place of their
// family's body, in the same palette, eyes and ornaments, still with a few tentacles of their kind.
#include <cmath>

#include "Creature.h"

namespace art {

namespace {

constexpr double kLine = 5.0;

// A tube along the spine points, `w0` wide at the first and `w1` at the last.
void tube(cairo_t* cr, const std::vector<Point>& spine, double w0, double w1) {
    std::vector<Point> left, right;
    for (size_t i = 0; i < spine.size(); ++i) {
        const Point a = spine[i == 0 ? 0 : i - 1], b = spine[i + 1 < spine.size() ? i + 1 : i];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) len = 1;
        const double t = double(i) / double(spine.size() - 1), w = (w0 + (w1 - w0) * t) / 2;
        left.push_back({spine[i].x - dy / len * w, spine[i].y + dx / len * w});
        right.push_back({spine[i].x + dy / len * w, spine[i].y - dx / len * w});
    }
    std::vector<Point> ring(left.begin(), left.end());
    ring.insert(ring.end(), right.rbegin(), right.rend());
    smoothClosedPath(cr, ring);
}

void smallTentacles(cairo_t* cr, const Look& look, Point root, double spread, int n, double length) {
    Look l = look;
    l.tentacles = n;
    drawTentacles(cr, l, root, spread, length, 12, false, true);
}

void lizard(cairo_t* cr, const Look& look) {
    // A low body across the icon, a long curling tail to the left, four short legs.
    std::vector<Point> tail{{150, 170}, {100, 182}, {60, 176}, {36, 150}, {44, 126}, {66, 124}};
    tube(cr, tail, 38, 6);
    fillBody(cr, look, {80, 150}, 90);
    for (double x : {110.0, 150.0, 190.0}) {
        cairo_move_to(cr, x - 8, 178);
        cairo_line_to(cr, x - 14, 214);
        cairo_line_to(cr, x + 4, 214);
        cairo_line_to(cr, x + 8, 178);
        cairo_close_path(cr);
        fillOutline(cr, look.pal.shade, look.pal.outline, 4);
    }
    ellipsePath(cr, 150, 168, 62, 28);
    fillBody(cr, look, {130, 150}, 70);
    ellipsePath(cr, 206, 148, 34, 28);
    fillBody(cr, look, {196, 136}, 40);
    drawEyes(cr, look, {210, 140}, 26, 9);
    drawMouth(cr, look, {214, 162}, 16, false);
}

void snake(cairo_t* cr, const Look& look) {
    // Coiled: an S of a body rising to a head on the right, with a forked tongue.
    std::vector<Point> body{{40, 206}, {90, 222}, {150, 214}, {180, 186}, {150, 160}, {100, 150}, {92, 120}, {130, 96}, {176, 92}};
    tube(cr, body, 14, 34);
    fillBody(cr, look, {110, 130}, 120);
    ellipsePath(cr, 188, 90, 36, 28);
    fillBody(cr, look, {178, 78}, 40);
    drawEyes(cr, look, {192, 82}, 30, 9);
    cairo_move_to(cr, 222, 100);
    cairo_line_to(cr, 244, 104);
    cairo_move_to(cr, 244, 104);
    cairo_line_to(cr, 252, 98);
    cairo_move_to(cr, 244, 104);
    cairo_line_to(cr, 252, 110);
    setColor(cr, hex(0xd83a4a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void fish(cairo_t* cr, const Look& look, bool eyes) {
    // A round fish swimming right: tail fan, top and bottom fins, trailing whisker-tentacles.
    cairo_move_to(cr, 70, 128);
    cairo_line_to(cr, 24, 88);
    cairo_curve_to(cr, 36, 120, 36, 136, 24, 168);
    cairo_close_path(cr);
    fillOutline(cr, look.pal.accent, look.pal.outline, 4);
    cairo_move_to(cr, 110, 84);
    cairo_curve_to(cr, 130, 40, 170, 44, 180, 84);
    cairo_close_path(cr);
    fillOutline(cr, look.pal.shade, look.pal.outline, 4);
    ellipsePath(cr, 140, 128, 78, 52);
    fillBody(cr, look, {120, 100}, 90);
    smallTentacles(cr, look, {150, 176}, 60, 3, 50);
    if (eyes) {
        drawEyes(cr, look, {176, 116}, 30, 11);
    } else {
        // No eyes: pale sense-pits along the flank, listening to the water.
        for (int k = 0; k < 5; ++k) {
            cairo_arc(cr, 120 + k * 18, 120 - std::abs(k - 2) * 4, 4, 0, 2 * M_PI);
            setColor(cr, look.pal.light, 0.9);
            cairo_fill(cr);
        }
    }
    drawMouth(cr, look, {206, 140}, 14, false);
}

void dragon(cairo_t* cr, const Look& look) {
    // Upright with wings spread, a horned head and a curled tail.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 128 + s * 30, 120);
        cairo_curve_to(cr, 128 + s * 80, 50, 128 + s * 120, 60, 128 + s * 122, 90);
        cairo_curve_to(cr, 128 + s * 100, 96, 128 + s * 96, 120, 128 + s * 70, 150);
        cairo_close_path(cr);
        fillOutline(cr, look.pal.shade, look.pal.outline, 4);
    }
    std::vector<Point> tail{{150, 200}, {196, 214}, {222, 196}, {212, 174}};
    tube(cr, tail, 30, 6);
    fillBody(cr, look, {180, 190}, 60);
    ellipsePath(cr, 128, 166, 46, 56);
    fillBody(cr, look, {112, 140}, 70);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 128 + s * 18, 70);
        cairo_line_to(cr, 128 + s * 34, 30);
        cairo_line_to(cr, 128 + s * 30, 74);
        cairo_close_path(cr);
        fillOutline(cr, look.pal.light, look.pal.outline, 3);
    }
    ellipsePath(cr, 128, 92, 40, 32);
    fillBody(cr, look, {116, 80}, 44);
    drawEyes(cr, look, {128, 88}, 32, 10);
    drawMouth(cr, look, {128, 108}, 18, true);
}

void jellyfish(cairo_t* cr, const Look& look) {
    // A bell on top, a frilled rim and long hanging strands.
    for (int k = 0; k < 6; ++k) {
        const double x = 84 + k * 18;
        std::vector<Point> strand{{x, 132}, {x + 6, 166}, {x - 4, 196}, {x + 4, 230}};
        smoothOpenPath(cr, strand);
        setColor(cr, look.pal.shade, 0.9);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 60, 134);
    cairo_curve_to(cr, 60, 50, 196, 50, 196, 134);
    for (int k = 0; k < 6; ++k) {
        const double x0 = 196 - k * 136.0 / 6, x1 = x0 - 136.0 / 6;
        cairo_curve_to(cr, x0 - 4, 146, x1 + 4, 146, x1, 134);
    }
    cairo_close_path(cr);
    fillBody(cr, look, {100, 80}, 100);
    drawEyes(cr, look, {128, 108}, 34, 10);
}

void coral(cairo_t* cr, const Look& look) {
    // Branching arms from a rock; small shells at the tips.
    ellipsePath(cr, 128, 214, 70, 20);
    fillOutline(cr, look.pal.shade, look.pal.outline, 4);
    struct Arm {
        double x0, x1, y1;
    };
    const Arm arms[] = {{128, 128, 40}, {112, 60, 70}, {144, 196, 70}, {104, 78, 130}, {152, 180, 130}};
    for (const Arm& a : arms) {
        std::vector<Point> spine{{a.x0, 206}, {(a.x0 + a.x1) / 2, (206 + a.y1) / 2 + 10}, {a.x1, a.y1}};
        tube(cr, spine, 26, 12);
        fillBody(cr, look, {a.x1, a.y1}, 80);
        cairo_arc(cr, a.x1, a.y1, 8, 0, 2 * M_PI);
        fillOutline(cr, look.pal.light, look.pal.outline, 3);
    }
    drawEyes(cr, look, {128, 150}, 30, 10);
}

void clam(cairo_t* cr, const Look& look) {
    // Two ribbed valves a little open, a pearl of light inside, the eyes peeking from the gap.
    cairo_move_to(cr, 40, 160);
    cairo_curve_to(cr, 60, 230, 196, 230, 216, 160);
    cairo_close_path(cr);
    fillBody(cr, look, {100, 190}, 100);
    glow(cr, 128, 160, 34, {1, 1, 1}, 0.8);
    cairo_arc(cr, 128, 162, 12, 0, 2 * M_PI);
    fillOutline(cr, {1, 1, 1}, look.pal.outline, 3);
    cairo_move_to(cr, 40, 150);
    cairo_curve_to(cr, 50, 50, 206, 50, 216, 150);
    cairo_close_path(cr);
    fillBody(cr, look, {100, 80}, 110);
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, 128 + k * 4, 142);
        cairo_line_to(cr, 128 + k * 26, 74 + std::abs(k) * 6);
    }
    setColor(cr, look.pal.outline, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawEyes(cr, look, {128, 124}, 40, 10);
}

void snail(cairo_t* cr, const Look& look) {
    // A foot along the ground and a spiral shell on its back.
    cairo_move_to(cr, 30, 214);
    cairo_curve_to(cr, 60, 180, 200, 180, 226, 204);
    cairo_curve_to(cr, 230, 220, 60, 226, 30, 214);
    cairo_close_path(cr);
    fillBody(cr, look, {80, 190}, 120);
    for (int s : {0, 1}) {
        cairo_move_to(cr, 200 + s * 10, 196);
        cairo_line_to(cr, 204 + s * 22, 150);
        setColor(cr, look.pal.outline);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, 204 + s * 22, 148, 7, 0, 2 * M_PI);
        fillOutline(cr, {1, 1, 1}, look.pal.outline, 3);
    }
    cairo_arc(cr, 118, 132, 66, 0, 2 * M_PI);
    fillBody(cr, look, {96, 100}, 80);
    // The spiral.
    cairo_move_to(cr, 118, 132);
    for (int k = 0; k <= 60; ++k) {
        const double a = k * 0.22, r = 2 + k * 1.0;
        cairo_line_to(cr, 118 + std::cos(a) * r, 132 + std::sin(a) * r);
    }
    setColor(cr, look.pal.accent);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void seaSlug(cairo_t* cr, const Look& look) {
    // A long soft body low on the ground, wavy frills along its back, two horns in front.
    std::vector<Point> frill;
    for (int k = 0; k <= 10; ++k) frill.push_back({44 + k * 17.0, 128 - (k % 2 ? 26 : 8) - std::sin(k * 0.3) * 6});
    frill.push_back({214, 170});
    frill.push_back({40, 170});
    smoothClosedPath(cr, frill);
    fillOutline(cr, look.pal.accent, look.pal.outline, 4);
    cairo_move_to(cr, 30, 196);
    cairo_curve_to(cr, 40, 130, 210, 120, 230, 186);
    cairo_curve_to(cr, 232, 208, 40, 214, 30, 196);
    cairo_close_path(cr);
    fillBody(cr, look, {90, 150}, 120);
    for (int s : {0, 1}) {
        cairo_move_to(cr, 206 + s * 8, 150);
        cairo_curve_to(cr, 206 + s * 12, 130, 214 + s * 14, 118, 222 + s * 12, 112);
        setColor(cr, look.pal.outline);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    drawEyes(cr, look, {196, 172}, 26, 9);
}

void crawler(cairo_t* cr, const Look& look) {
    // A row of round segments with many legs; the segments glow for the one that lights up.
    const int segs = 5;
    for (int k = segs - 1; k >= 0; --k) {
        const double x = 44 + k * 40, y = 160 - std::sin(k * 0.9) * 18;
        for (int s : {-1, 1}) {
            cairo_move_to(cr, x, y + 20);
            cairo_line_to(cr, x + s * 10, y + 56);
            setColor(cr, look.pal.outline);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
        if (look.feature % 2 == 1) glow(cr, x, y, 34, look.pal.glow, 0.5);
        cairo_arc(cr, x, y, k == segs - 1 ? 44 : 34, 0, 2 * M_PI);
        fillBody(cr, look, {x - 8, y - 10}, 44);
    }
    const double hx = 44 + (segs - 1) * 40, hy = 160 - std::sin((segs - 1) * 0.9) * 18;
    drawEyes(cr, look, {hx, hy - 4}, 26, 9);
}

}  // namespace

bool drawAnimal(cairo_t* cr, const Look& look) {
    // The profile's animal, by creature id (tables/tentacles.csv names them).
    switch (look.who.id) {
        case 6: case 7: crawler(cr, look); return true;       // hundred legs; lights at every segment
        case 18: lizard(cr, look); return true;               // a lizard that drops its tail
        case 19: snake(cr, look); return true;                // a black snake in the shadows
        case 20: fish(cr, look, true); return true;           // white fins, swims in the air
        case 22: case 24: dragon(cr, look); return true;      // a small dragon; the water dragon's child
        case 33: jellyfish(cr, look); return true;            // a jellyfish of the old sea
        case 35: fish(cr, look, false); return true;          // the eyeless fish of the deep
        case 36: coral(cr, look); return true;                // branching white coral
        case 37: clam(cr, look); return true;                 // a shell holding a spirit orb
        case 38: seaSlug(cr, look); return true;              // a sea slug with wave-like frills
        case 39: snail(cr, look); return true;                // a spiral shell of black and white
        default: return false;
    }
}

}  // namespace art

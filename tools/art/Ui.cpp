// Interface pieces: frames and buttons meant for 9-slice stretching (insets in content/art/README.md),
// the spirit-orb icon, the level badge, the close button, tabs, the dialogue bubble and the
// question mark of things not yet found; the grown seeds' halo and the level-up burst.
#include <cmath>

#include "Pictures.h"
#include "Palette.h"

namespace art {

namespace {

const Rgb kWood = hex(0x8a5a3c), kWoodDark = hex(0x5a3424), kCream = hex(0xfff6e4), kCreamShade = hex(0xf0e0c4);
const Rgb kTeal = hex(0x3cb8a8), kTealDark = hex(0x1f7a70), kTealLight = hex(0x8fe8d8);
// The answer that cannot be taken back (deleting the data): the close button's red.
const Rgb kDanger = hex(0xd84a44), kDangerDark = hex(0x8e2424), kDangerLight = hex(0xff9a8e);

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void panel(Output& out) {
    Canvas c(192, 192);
    cairo_t* cr = c.cr();
    // Wooden rim, cream paper inside, a thin light line along the inner edge.
    roundedRectPath(cr, 4, 4, 184, 184, 36);
    verticalGradient(cr, 4, 188, hex(0xa8724e), kWood);
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRectPath(cr, 18, 18, 156, 156, 24);
    verticalGradient(cr, 18, 174, kCream, kCreamShade);
    cairo_fill_preserve(cr);
    setColor(cr, kWoodDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRectPath(cr, 8, 8, 176, 176, 32);
    setColor(cr, {1, 1, 1}, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Corner studs sit inside the 48 px corners so they never stretch.
    for (double x : {20.0, 172.0})
        for (double y : {20.0, 172.0}) {
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            fillOutline(cr, hex(0xf4c860), kWoodDark, 2);
        }
    out.write(c, "ui/panel.png");
}

// A button face; pressed ones sit 6 px lower with no lip, so the face moves as the finger goes down.
void buttonShape(cairo_t* cr, double w, double h, double radius, bool pressed, Rgb face, Rgb dark, Rgb light) {
    double lip = 8, y = pressed ? lip - 2 : 2;
    double fh = h - lip - 4;
    if (!pressed) {
        roundedRectPath(cr, 3, 2 + lip, w - 6, fh, radius);
        fillOutline(cr, dark, kInk, 5);
    }
    roundedRectPath(cr, 3, y, w - 6, fh, radius);
    verticalGradient(cr, y, y + fh, pressed ? face : light, pressed ? dark : face);
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Gloss along the top.
    roundedRectPath(cr, 3 + radius * 0.5, y + 6, w - 6 - radius, fh * 0.3, fh * 0.15);
    setColor(cr, {1, 1, 1}, pressed ? 0.15 : 0.35);
    cairo_fill(cr);
}

void buttons(Output& out) {
    for (bool pressed : {false, true}) {
        Canvas round(128, 128);
        buttonShape(round.cr(), 128, 128, 58, pressed, kTeal, kTealDark, kTealLight);
        out.write(round, pressed ? "ui/button_round_pressed.png" : "ui/button_round.png");
        Canvas wide(320, 96);
        buttonShape(wide.cr(), 320, 96, 40, pressed, kTeal, kTealDark, kTealLight);
        out.write(wide, pressed ? "ui/button_wide_pressed.png" : "ui/button_wide.png");
        Canvas danger(320, 96);
        buttonShape(danger.cr(), 320, 96, 40, pressed, kDanger, kDangerDark, kDangerLight);
        out.write(danger, pressed ? "ui/button_danger_pressed.png" : "ui/button_danger.png");
    }
}

void slider(Output& out) {
    Canvas track(320, 32);
    roundedRectPath(track.cr(), 2, 2, 316, 28, 14);
    verticalGradient(track.cr(), 2, 30, hex(0x3a2a34), hex(0x5a4650));
    cairo_fill_preserve(track.cr());
    setColor(track.cr(), kInk);
    cairo_set_line_width(track.cr(), 4);
    cairo_stroke(track.cr());
    out.write(track, "ui/slider_track.png");

    Canvas fill(320, 32);
    cairo_t* cr = fill.cr();
    roundedRectPath(cr, 5, 5, 310, 22, 11);
    verticalGradient(cr, 5, 27, hex(0xb8f4a0), hex(0x48b050));
    cairo_fill(cr);
    roundedRectPath(cr, 14, 8, 292, 6, 3);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_fill(cr);
    out.write(fill, "ui/slider_fill.png");
}

void orb(Output& out) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    glow(cr, 48, 48, 48, hsl(190, 0.9, 0.75), 0.7);
    cairo_arc(cr, 48, 48, 30, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(38, 36, 2, 48, 48, 32);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.62, 0.94, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.18, 0.52, 0.74);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x163a54));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A wisp curling inside the orb: the spirit it holds.
    cairo_move_to(cr, 34, 60);
    cairo_curve_to(cr, 40, 44, 62, 50, 58, 36);
    cairo_curve_to(cr, 56, 30, 48, 32, 50, 38);
    setColor(cr, {1, 1, 1}, 0.85);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, 38, 34, 7, 4);
    setColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
    out.write(c, "ui/orb.png");
}

void levelBadge(Output& out) {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    // Two leaves behind a round medal; the level number is drawn over the empty centre.
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 64, 104);
        cairo_rotate(cr, s * 1.05);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 18, -16, s * 24, -46, 0, -68);
        cairo_curve_to(cr, -s * 24, -46, -s * 18, -16, 0, 0);
        cairo_restore(cr);
        fillOutline(cr, hsl(140, 0.5, 0.5), kInk, 4);
    }
    cairo_arc(cr, 64, 62, 42, 0, 2 * M_PI);
    verticalGradient(cr, 20, 104, hex(0xffe89a), hex(0xe0a030));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5a3400));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, 64, 62, 32, 0, 2 * M_PI);
    setColor(cr, kCream);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xb07820));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    starPath(cr, 64, 20, 10, 4.5, 5, 0);
    fillOutline(cr, hex(0xfff4b0), hex(0x5a3400), 2.5);
    out.write(c, "ui/level_badge.png");
}

void closeButton(Output& out) {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 40, 40, 34, 0, 2 * M_PI);
    verticalGradient(cr, 6, 74, hex(0xff8a80), hex(0xc83a3a));
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 26, 40 - s * 14);
        cairo_line_to(cr, 54, 40 + s * 14);
    }
    setColor(cr, kInk);
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    out.write(c, "ui/close.png");
}

void tabs(Output& out) {
    for (bool selected : {false, true}) {
        Canvas c(192, 72);
        cairo_t* cr = c.cr();
        // Rounded on top, straight at the bottom where it meets the panel.
        cairo_move_to(cr, 3, 72);
        cairo_line_to(cr, 3, 28);
        cairo_arc(cr, 29, 29, 26, M_PI, 3 * M_PI / 2);
        cairo_arc(cr, 163, 29, 26, 3 * M_PI / 2, 2 * M_PI);
        cairo_line_to(cr, 189, 72);
        if (selected) verticalGradient(cr, 3, 72, kCream, kCreamShade);
        else verticalGradient(cr, 3, 72, hex(0xb88a66), kWood);
        cairo_fill_preserve(cr);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        if (selected) {
            cairo_move_to(cr, 40, 14);
            cairo_line_to(cr, 152, 14);
            setColor(cr, {1, 1, 1}, 0.6);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        out.write(c, selected ? "ui/tab_selected.png" : "ui/tab.png");
    }
}

void bubble(Output& out) {
    Canvas c(320, 200);
    cairo_t* cr = c.cr();
    // The tail stays inside the bottom-left corner slice (48 x 72), so stretching leaves it whole.
    roundedRectPath(cr, 4, 4, 312, 144, 32);
    cairo_move_to(cr, 20, 140);
    cairo_curve_to(cr, 22, 160, 18, 180, 10, 194);
    cairo_curve_to(cr, 30, 186, 42, 168, 46, 146);
    cairo_close_path(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    roundedRectPath(cr, 12, 12, 296, 36, 18);
    setColor(cr, hsl(190, 0.5, 0.92));
    cairo_fill(cr);
    out.write(c, "ui/bubble.png");
}

// The stand-in for a creature, spirit or chapter not yet found: a dim disc with a question mark, drawn
// from strokes rather than a font so that it comes out the same everywhere.
void hatena(Output& out) {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
    verticalGradient(cr, 6, 122, hsl(260, 0.25, 0.62), hsl(260, 0.3, 0.4));
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The hook: from the left over the top, then down to the stem.
    cairo_arc(cr, 64, 48, 20, M_PI * 1.05, M_PI * 2.3);
    cairo_curve_to(cr, 72, 66, 64, 68, 64, 80);
    cairo_line_to(cr, 64, 84);
    setColor(cr, kInk);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 20);
    cairo_stroke_preserve(cr);
    setColor(cr, kCream);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    cairo_arc(cr, 64, 104, 10, 0, 2 * M_PI);
    setColor(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, 64, 104, 5.5, 0, 2 * M_PI);
    setColor(cr, kCream);
    cairo_fill(cr);
    out.write(c, "ui/hatena.png");
}

// The halo behind a grown seed when the grown seeds glow together: warm spirit light fading outwards,
// with a faint ring, so it reads on the meadow's greens and under every family's colour.
void seedGlow(Output& out) {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    glow(cr, 64, 64, 64, hsl(48, 1.0, 0.78), 0.85);
    cairo_arc(cr, 64, 64, 46, 0, 2 * M_PI);
    setColor(cr, {1, 0.98, 0.85}, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(cr, 64, 64, 26, {1, 1, 0.95}, 0.6);
    out.write(c, "fx/glow.png");
}

// The light that bursts from the tree at a level-up: eight frames of a ring growing and thinning, rays
// turning out from the middle, and a glow that flares then fades.
void levelBurst(Output& out) {
    constexpr int kFrame = 256, kFrames = 8;
    Canvas c(kFrame * kFrames, kFrame);
    drawStrip(c, kFrame, kFrames, [](cairo_t* cr, int i) {
        const double t = double(i) / (kFrames - 1);
        const double fade = 1 - t * t;
        const double mid = kFrame / 2.0;
        glow(cr, mid, mid, 40 + 80 * t, hsl(48, 1.0, 0.8), 0.9 * fade);
        // Rays: twelve wedges turning a little as they go out.
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6 + t * 0.35;
            const double inner = 20 + 40 * t, outer = 60 + 66 * t, half = 0.07 * (1 - 0.5 * t);
            cairo_move_to(cr, mid + inner * std::cos(a), mid + inner * std::sin(a));
            cairo_line_to(cr, mid + outer * std::cos(a - half), mid + outer * std::sin(a - half));
            cairo_line_to(cr, mid + outer * std::cos(a + half), mid + outer * std::sin(a + half));
            cairo_close_path(cr);
        }
        setColor(cr, {1, 0.97, 0.8}, 0.75 * fade);
        cairo_fill(cr);
        // The ring.
        cairo_arc(cr, mid, mid, 24 + 98 * t, 0, 2 * M_PI);
        setColor(cr, {1, 1, 0.92}, 0.9 * fade);
        cairo_set_line_width(cr, 10 * (1 - t) + 2);
        cairo_stroke(cr);
    });
    out.write(c, "fx/burst.png");
}

}  // namespace

void drawUi(Output& out) {
    panel(out);
    buttons(out);
    slider(out);
    orb(out);
    levelBadge(out);
    closeButton(out);
    tabs(out);
    bubble(out);
    hatena(out);
    seedGlow(out);
    levelBurst(out);
}

}  // namespace art

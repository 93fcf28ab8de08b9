// The main screen's backdrop, 540 x 960: evening sky, far hills, the mere between the hills and the
// meadow (where the hand rises and the cage stands on its bank), and the meadow in the lower third
// where the seeds fall. The tree itself is a sprite drawn over the middle.
#include <cmath>

#include "Pictures.h"
#include "Palette.h"

namespace art {

namespace {

constexpr int kW = 540, kH = 960;
constexpr double kHorizon = 600;

void hill(cairo_t* cr, double baseY, double amp, double phase, Rgb col) {
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 10) {
        double y = baseY - amp * (0.6 * std::sin(x * 0.011 + phase) + 0.4 * std::sin(x * 0.027 + phase * 2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    setColor(cr, col);
    cairo_fill(cr);
}

// The mere: from the far hills' feet (y ~ 606) to the meadow's bank (y ~ 672), lit by the sky and by the
// tree's glow in the middle, with a reed bank on the left.
void mere(cairo_t* cr, Rng& rng) {
    constexpr double top = 606, bottom = 676;
    cairo_move_to(cr, 0, top + 4);
    for (int x = 0; x <= kW; x += 10) cairo_line_to(cr, x, top + 4 * std::sin(x * 0.02));
    cairo_line_to(cr, kW, bottom);
    cairo_line_to(cr, 0, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* w = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(w, 0, 0.80, 0.78, 0.86);
    cairo_pattern_add_color_stop_rgb(w, 0.35, 0.44, 0.60, 0.74);
    cairo_pattern_add_color_stop_rgb(w, 1, 0.22, 0.40, 0.52);
    cairo_set_source(cr, w);
    cairo_fill(cr);
    cairo_pattern_destroy(w);
    // The tree's light on the water, and the moon's to the right.
    cairo_save(cr);
    cairo_translate(cr, 270, 630);
    cairo_scale(cr, 1, 0.22);
    glow(cr, 0, 0, 200, hex(0xfff0d0), 0.55);
    cairo_restore(cr);
    for (int k = 0; k < 18; ++k) {
        const double y = top + 8 + k * 3.6, x = rng.uniform(-20, kW), len = rng.uniform(24, 80);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        setColor(cr, {1, 1, 1}, 0.22 - k * 0.008);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 6; ++k) {
        const double y = top + 10 + k * 6, half = 10 + k * 2;
        cairo_move_to(cr, 430 - half, y);
        cairo_line_to(cr, 430 + half, y);
        setColor(cr, hex(0xfff8e8), 0.35 - k * 0.04);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Reeds on the left bank.
    for (int k = 0; k < 12; ++k) {
        const double x = 6 + k * 9 + rng.uniform(-2, 2), h = rng.uniform(22, 40);
        cairo_move_to(cr, x, bottom);
        cairo_curve_to(cr, x, bottom - h * 0.5, x + 3, bottom - h * 0.8, x + 5, bottom - h);
        setColor(cr, hex(0x3f5e40), 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        if (k % 3 == 0) {
            ellipsePath(cr, x + 5, bottom - h, 2.2, 6);
            setColor(cr, hex(0x6a4a30));
            cairo_fill(cr);
        }
    }
}

void cloud(cairo_t* cr, double x, double y, double s) {
    static constexpr double puffs[4][3] = {{0, 0, 26}, {28, -10, 32}, {60, 0, 24}, {30, 10, 24}};
    for (const auto& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, 0, 2 * M_PI);
    }
    setColor(cr, hex(0xfdf0f4), 0.75);
    cairo_fill(cr);
}

}  // namespace

void drawBackground(Output& out) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.24, 0.30, 0.52);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.55, 0.62, 0.80);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.84, 0.78);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    Rng rng(2026);
    for (int k = 0; k < 40; ++k) {
        double x = rng.uniform(0, kW), y = rng.uniform(0, 300), r = rng.uniform(0.8, 2.2);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColor(cr, {1, 1, 1}, rng.uniform(0.4, 0.9));
        cairo_fill(cr);
    }
    // A pale moon high on the right.
    glow(cr, 430, 130, 90, hex(0xfff4d8), 0.35);
    cairo_arc(cr, 430, 130, 30, 0, 2 * M_PI);
    setColor(cr, hex(0xfff8e8));
    cairo_fill(cr);
    cloud(cr, 40, 230, 1.2);
    cloud(cr, 330, 330, 0.9);
    cloud(cr, 150, 420, 0.7);

    // A glow over the horizon where the tree stands.
    glow(cr, 270, 560, 330, hex(0xfff0d0), 0.45);
    hill(cr, 560, 34, 0.4, hex(0x9aa8c8));
    hill(cr, 600, 26, 2.1, hex(0x7c9cae));
    mere(cr, rng);

    // The meadow: the lower third, lighter in the middle where seeds lie.
    cairo_rectangle(cr, 0, 660, kW, kH - 660);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 660, 0, kH);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.46, 0.70, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.54, 0.32);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A lit rim where the meadow meets the hills, fading down into the grass.
    cairo_move_to(cr, 0, 668);
    cairo_curve_to(cr, 160, 648, 380, 648, kW, 668);
    cairo_line_to(cr, kW, 730);
    cairo_line_to(cr, 0, 730);
    cairo_close_path(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 650, 0, 730);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0.49, 0.74, 0.42, 1);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.49, 0.74, 0.42, 0);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_save(cr);
    cairo_translate(cr, 270, 820);
    cairo_scale(cr, 1, 0.36);
    glow(cr, 0, 0, 300, hex(0xd8f0b0), 0.5);
    cairo_restore(cr);

    // Grass tufts and small flowers, thicker towards the front.
    for (int k = 0; k < 140; ++k) {
        double y = 680 + std::pow(rng.uniform(0, 1), 0.7) * 270;
        double x = rng.uniform(0, kW), h = 6 + (y - 680) * 0.05;
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + b * 2, y - h * 0.5, x + b * 4, y - h * 0.8, x + b * 6, y - h);
        }
        setColor(cr, hsl(110, 0.45, 0.28 + rng.uniform(0, 0.1)), 0.8);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 26; ++k) {
        double x = rng.uniform(10, kW - 10), y = rng.uniform(700, 950);
        Rgb col = k % 3 == 0 ? hex(0xfff0a0) : k % 3 == 1 ? hex(0xffc0d8) : hex(0xffffff);
        starPath(cr, x, y, 5, 2.6, 5, rng.uniform(0, 1));
        setColor(cr, col);
        cairo_fill(cr);
    }
    // Fireflies over the meadow.
    for (int k = 0; k < 14; ++k) {
        double x = rng.uniform(20, kW - 20), y = rng.uniform(560, 900);
        glow(cr, x, y, 12, hsl(70, 1.0, 0.75), 0.7);
    }
    out.write(c, "bg/main.png");
}

}  // namespace art

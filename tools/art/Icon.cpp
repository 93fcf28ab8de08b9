// The application icon: a creature of the meadow under the evening sky, on a rounded square so it sits
// well among other launcher icons. The desktop entry takes it at 256 px; an installed browser page at
// 192 and 512 px, and as a maskable icon (the sky to every edge, the creature inside the middle 80 %
// a phone's mask always keeps).
#include "Creature.h"
#include "Pictures.h"

namespace art {

namespace {

void sky(cairo_t* cr, double top, double bottom) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.30, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.96, 0.62, 0.52);
    cairo_pattern_add_color_stop_rgb(sky, 0.63, 0.42, 0.66, 0.36);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.28, 0.50, 0.28);
    cairo_set_source(cr, sky);
    cairo_pattern_destroy(sky);
}

// The 256-unit icon, drawn at `size` pixels.
void launcherIcon(Output& out, int size, const char* name) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    cairo_scale(cr, size / 256.0, size / 256.0);
    roundedRectPath(cr, 8, 8, 240, 240, 48);
    sky(cr, 8, 248);
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    glow(cr, 128, 120, 100, hex(0xfff2c0), 0.5);
    // The first creature a new player grows, a little smaller than the square.
    cairo_save(cr);
    cairo_translate(cr, 28, 24);
    drawCreature(cr, creatureSlot(1), 200);
    cairo_restore(cr);
    out.write(c, name);
}

// The maskable icon: the sky fills the square, the creature keeps within the circle of 40 % radius.
void maskableIcon(Output& out, int size, const char* name) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    cairo_scale(cr, size / 256.0, size / 256.0);
    cairo_rectangle(cr, 0, 0, 256, 256);
    sky(cr, 0, 256);
    cairo_fill(cr);
    glow(cr, 128, 124, 90, hex(0xfff2c0), 0.5);
    cairo_save(cr);
    cairo_translate(cr, 60, 56);
    drawCreature(cr, creatureSlot(1), 136);
    cairo_restore(cr);
    out.write(c, name);
}

}  // namespace

void drawIcon(Output& out) {
    launcherIcon(out, 256, "icon/hollowmere.png");
    launcherIcon(out, 192, "icon/hollowmere-192.png");
    launcherIcon(out, 512, "icon/hollowmere-512.png");
    // The desktop launchers' other sizes; the window shows the 64 px one as its own icon.
    launcherIcon(out, 48, "icon/hollowmere-48.png");
    launcherIcon(out, 64, "icon/hollowmere-64.png");
    launcherIcon(out, 128, "icon/hollowmere-128.png");
    maskableIcon(out, 512, "icon/hollowmere-maskable-512.png");
}

}  // namespace art

// The application icon for the desktop entry: a creature of the meadow under the evening sky, on a
// rounded square so it sits well among other launcher icons.
#include "Creature.h"
#include "Pictures.h"

namespace art {

void drawIcon(Output& out) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 8, 8, 240, 240, 48);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 8, 0, 248);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.30, 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.96, 0.62, 0.52);
    cairo_pattern_add_color_stop_rgb(sky, 0.63, 0.42, 0.66, 0.36);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.28, 0.50, 0.28);
    cairo_set_source(cr, sky);
    cairo_pattern_destroy(sky);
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
    out.write(c, "icon/hollowmere.png");
}

}  // namespace art

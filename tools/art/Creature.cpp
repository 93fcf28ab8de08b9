/*
 * Turns a creature's id, family, grade and slot into a fixed set of traits and paints the icon
 * from them. drawCreature gets the traits from lookFor, scales a 256 by 256 drawing space to the
 * wanted size, and layers aura, then animal or family body, then ornaments. The family bodies call
 * back into the shared tentacle, body, eye and mouth steps here. No state is kept between calls:
 * random variation comes from generators seeded with the id, so a creature comes out alike in its
 * own icon and on the contact sheet. Most steps use up the current cairo path, so each can start a
 * new one.
 */
#include "Creature.h"

#include <cmath>

namespace art {

namespace {
constexpr double kLine = 5.0;
}

Look lookFor(const CreatureId& who) {
    Look l;
    l.who = who;
    const int id = who.id;
    l.pal = creaturePalette(l.who.family, l.who.grade);
    int i = l.who.index;
    int f = static_cast<int>(l.who.family);
    // Hand-picked per slot so that neighbours in a block never look alike; the family shifts them a bit.
    static constexpr int tentacles[8] = {4, 5, 3, 6, 4, 7, 6, 8};
    // The tables hold eight entries. The tentacle table is read with the plain index, so index has
    // to stay within 0 to 7; the other two wrap the sum of index and family.
    static constexpr double curls[8] = {1.2, 2.2, 0.6, 1.7, 2.6, 1.0, 2.0, 2.4};
    static constexpr int eyes[8] = {2, 1, 3, 2, 1, 2, 3, 2};
    // An odd family gets one more tentacle in the first six slots. The last two keep their 6 and
    // 8, so the count stays between 3 and 8.
    l.tentacles = tentacles[i] + (f % 2 == 1 && i < 6 ? 1 : 0);
    l.curl = curls[(i + f) % 8];
    l.eyes = eyes[(i + f) % 8];
    // This follows the same sum as the eye table, so lids fall only on entries 1 and 5, which have
    // one and two eyes. A three-eyed creature is never sleepy unless the table changes.
    l.sleepy = (i + f) % 4 == 1;
    l.slit = l.who.family == Family::aku || l.who.family == Family::uroko ? i % 2 == 0 : false;
    l.marking = (i + f * 3) % 4;
    // Index 3 in family 2 gives marking (3 + 6) % 4 = 1 and feature (9 + 2) % 4 = 3. Four slots in
    // a row get four different values of each, but slots four apart share both, and then the
    // tables and the reach have to set them apart.
    l.feature = (i * 3 + f) % 4;
    Rng rng(static_cast<uint64_t>(id) * 7919);
    l.reach = rng.uniform(0.88, 1.08);
    // The scale steps through 0.92, 0.95, 0.98 and 1.01, so with the rare bonus it is at most
    // 1.05. The body plans rely on this small range where they mix scaled and fixed offsets.
    l.bodyScale = 0.92 + 0.03 * (i % 4) + (l.who.grade == Grade::rare ? 0.04 : 0);
    return l;
}

void drawAura(cairo_t* cr, const Look& look) {
    if (look.who.grade == Grade::rare) {
        glow(cr, 128, 118, 126, look.pal.glow, 0.85);
        // Rays alternating black and white, the grade's own two colours.
        int rays = 12;
        for (int k = 0; k < rays; ++k) {
            // The rays stand 30 degrees apart, and the index turns the whole wheel a little so
            // that kin don't match. Starting at the centre and closing the path makes each one a
            // wedge.
            double a = k * 2 * M_PI / rays + 0.13 * look.who.index;
            cairo_move_to(cr, 128, 118);
            cairo_arc(cr, 128, 118, 122, a - 0.07, a + 0.07);
            cairo_close_path(cr);
            setColor(cr, k % 2 ? Rgb{0.08, 0.07, 0.09} : Rgb{1, 1, 1}, k % 2 ? 0.22 : 0.45);
            cairo_fill(cr);
        }
    } else if (look.who.grade == Grade::white) {
        glow(cr, 128, 120, 110, look.pal.glow, 0.35);
    }
    // A soft ground shadow anchors every creature.
    cairo_save(cr);
    cairo_translate(cr, 128, 236);
    // The squash applies after the move, so the centre stays at y 236 and the circle of 78 becomes
    // about 17 high, ending just above the icon's lower edge.
    cairo_scale(cr, 1, 0.22);
    glow(cr, 0, 0, 78, {0.1, 0.05, 0.12}, 0.45);
    cairo_restore(cr);
}

void drawTentacles(cairo_t* cr, const Look& look, Point root, double spread, double length, double width,
                   bool suckers, bool front) {
    int n = look.tentacles;
    Rng rng(static_cast<uint64_t>(look.who.id) * 131 + (front ? 7 : 3));
    for (int k = 0; k < n; ++k) {
        // Alternate tentacles go behind and in front of the body so the bundle has depth.
        bool isFront = (k % 2 == 0) == (n % 2 == 1);
        // With n = 5, tentacles 0, 2 and 4 are in front; with n = 4, 1 and 3 are. The last
        // tentacle is in front either way, and the two passes together draw each one exactly once.
        if (isFront != front) {
            // A skipped tentacle still advances the generator. Leaving this out would reshape the
            // later tentacles of the pass.
            rng.next();
            continue;
        }
        double t = n == 1 ? 0.5 : static_cast<double>(k) / (n - 1);
        double side = t - 0.5;  // -0.5 left .. 0.5 right
        Tentacle tn;
        tn.base = {root.x + side * spread, root.y + std::abs(side) * -10};
        tn.angle = M_PI / 2 - side * 1.8 + rng.uniform(-0.1, 0.1);
        tn.length = length * look.reach * (1.0 - std::abs(side) * 0.35) * rng.uniform(0.9, 1.05);
        tn.width = width * (front ? 1.0 : 0.9);
        tn.tipWidth = std::max(3.0, width * 0.18);
        // Curl outwards: left tentacles roll to the left, right ones to the right.
        double dir = side < 0 ? 1 : side > 0 ? -1 : (k % 2 ? 1 : -1);
        // The bend goes against the curl, so a tentacle first bows inwards and then rolls outwards
        // in an S. A tentacle exactly in the middle has no side and takes its direction from k.
        tn.bend = -dir * 0.35;
        tn.curl = dir * look.curl * rng.uniform(0.8, 1.1);
        tentaclePath(cr, tn);
        Rgb fill = front ? look.pal.body : look.pal.shade;
        fillOutline(cr, fill, look.pal.outline, kLine * 0.8);
        if (suckers) tentacleSuckers(cr, tn, look.pal.light, 5);
        else {
            // A lighter stripe down the tentacle keeps it round.
            auto spine = tentacleSpine(tn);
            // The stripe covers the first two thirds of the spine and stops before the curled tip.
            // Multiplying before dividing keeps the whole-number result from being cut short.
            std::vector<Point> hl(spine.begin(), spine.begin() + spine.size() * 2 / 3);
            for (auto& p : hl) p.x -= 2, p.y -= 1;
            smoothOpenPath(cr, hl);
            setColor(cr, look.pal.light, 0.55);
            cairo_set_line_width(cr, std::max(1.5, width * 0.2));
            cairo_stroke(cr);
        }
    }
}

void fillBody(cairo_t* cr, const Look& look, Point lightAt, double radius) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(lightAt.x, lightAt.y, radius * 0.05, lightAt.x, lightAt.y, radius);
    Rgb a = look.pal.light, b = look.pal.body, c = look.pal.shade;
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    // The path is kept because the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped as soon as the
    // fill is done.
    cairo_pattern_destroy(p);
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

static void oneEye(cairo_t* cr, const Look& look, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r * 1.1);
    fillOutline(cr, {1, 1, 1}, look.pal.outline, kLine * 0.7);
    Rgb iris = look.who.grade == Grade::black ? look.pal.accent : darken(look.pal.accent, 0.15);
    ellipsePath(cr, x, y + r * 0.12, r * 0.68, r * 0.78);
    setColor(cr, iris);
    cairo_fill(cr);
    if (look.slit) ellipsePath(cr, x, y + r * 0.12, r * 0.16, r * 0.62);
    else ellipsePath(cr, x, y + r * 0.15, r * 0.38, r * 0.44);
    setColor(cr, hex(0x140c18));
    cairo_fill(cr);
    setColor(cr, {1, 1, 1});
    cairo_arc(cr, x - r * 0.3, y - r * 0.25, r * 0.22, 0, 2 * M_PI);
    cairo_fill(cr);
    if (look.sleepy) {
        // A heavy lid over the top half.
        cairo_save(cr);
        // The clip gives the lid the eye's shape, and the rectangle ends at y - 0.05 r, where the
        // lid line goes. The restore comes first so that this line is not cut by the clip.
        ellipsePath(cr, x, y, r, r * 1.1);
        cairo_clip(cr);
        cairo_rectangle(cr, x - r - 2, y - r * 1.2, 2 * r + 4, r * 1.15);
        setColor(cr, look.pal.shade);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, x - r, y - r * 0.05);
        cairo_line_to(cr, x + r, y - r * 0.05);
        setColor(cr, look.pal.outline);
        cairo_set_line_width(cr, kLine * 0.7);
        cairo_stroke(cr);
    }
}

void drawEyes(cairo_t* cr, const Look& look, Point c, double spacing, double size) {
    if (look.eyes == 1) {
        oneEye(cr, look, c.x, c.y, size * 1.35);
    } else if (look.eyes == 2) {
        oneEye(cr, look, c.x - spacing / 2, c.y, size);
        oneEye(cr, look, c.x + spacing / 2, c.y, size);
    } else {
        // With size 14 and spacing 44 the outer eyes sit about 27 to each side and slightly lower,
        // and the third one 12.6 above the middle. Any count other than 1 or 2 ends up here.
        oneEye(cr, look, c.x - spacing * 0.62, c.y + size * 0.2, size * 0.85);
        oneEye(cr, look, c.x + spacing * 0.62, c.y + size * 0.2, size * 0.85);
        oneEye(cr, look, c.x, c.y - size * 0.9, size * 0.75);
    }
}

void drawMouth(cairo_t* cr, const Look& look, Point at, double w, bool fangs) {
    cairo_move_to(cr, at.x - w / 2, at.y);
    cairo_curve_to(cr, at.x - w / 4, at.y + w * 0.35, at.x + w / 4, at.y + w * 0.35, at.x + w / 2, at.y);
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine * 0.7);
    cairo_stroke(cr);
    if (fangs) {
        for (int s : {-1, 1}) {
            double x = at.x + s * w * 0.22;
            // The lip is about 0.22 w down at this x, so the fangs start just above it and overlap
            // the line.
            double y = at.y + w * 0.2;
            cairo_move_to(cr, x - 3.5, y - 1);
            cairo_line_to(cr, x + 3.5, y - 1);
            cairo_line_to(cr, x, y + 9);
            cairo_close_path(cr);
            fillOutline(cr, {1, 1, 1}, look.pal.outline, 2);
        }
    }
}

void drawOrnaments(cairo_t* cr, const Look& look, double headTop) {
    int r = look.who.rarity;
    Rgb gold = hex(0xffd64a), goldLine = hex(0x6a3c00);
    if (r >= 4) {
        // A halo hovering over the head.
        double hy = std::max(26.0, headTop - 16);
        ellipsePath(cr, 128, hy, 46, 12);
        setColor(cr, goldLine);
        cairo_set_line_width(cr, 10);
        // The path is stroked twice, first 10 wide in the dark colour and then 5 wide in the light
        // one, which leaves a dark rim of 2.5 on both sides.
        cairo_stroke_preserve(cr);
        setColor(cr, r == 5 ? hex(0xfff2a8) : gold);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        if (r == 5) glow(cr, 128, hy, 60, hex(0xfffbe8), 0.5);
    }
    // One star per point of rarity, in an arc along the top of the icon.
    double span = 0.28 * (r - 1);
    for (int k = 0; k < r; ++k) {
        // Rarity 3 gives angles -0.28, 0 and 0.28, which puts the middle star at (128, 18) and the
        // others about 41 to the side and 6 lower. A single star needs its own case, as r - 1
        // would be a zero divisor.
        double a = r == 1 ? 0 : -span / 2 + span * k / (r - 1);
        double x = 128 + std::sin(a) * 150, y = 168 - std::cos(a) * 150;
        double outer = r == 5 ? 12 : 10;
        starPath(cr, x, y, outer, outer * 0.45, 5, a);
        fillOutline(cr, gold, goldLine, 2.5);
    }
}

void drawCreature(cairo_t* cr, const CreatureId& who, double size) {
    Look look = lookFor(who);
    cairo_save(cr);
    cairo_scale(cr, size / 256.0, size / 256.0);
    drawAura(cr, look);
    // drawAnimal returns true when it has drawn a body of its own; the family plan runs only when
    // it has not.
    if (!drawAnimal(cr, look)) switch (look.who.family) {
        case Family::mushi: drawMushi(cr, look); break;
        case Family::kusa: drawKusa(cr, look); break;
        case Family::uroko: drawUroko(cr, look); break;
        case Family::niku: drawNiku(cr, look); break;
        case Family::umi: drawUmi(cr, look); break;
        case Family::aku: drawAku(cr, look); break;
    }
    drawOrnaments(cr, look, 60);
    cairo_restore(cr);
}

}  // namespace art

#include "Pictures.h"
#include <fmt/core.h>

namespace art {

void drawCreatureIcons(Output& out, const CreatureTable& table) {
    for (int id = 1; id <= CreatureTable::kCount; ++id) {
        Canvas c(256, 256);
        drawCreature(c.cr(), table.at(id), 256);
        out.write(c, fmt::format("creatures/{}.png", id));
    }
    // The contact sheet: all 48 at the encyclopedia's 60 px, a family to a row, on its page colour.
    constexpr int kCell = 60;
    Canvas sheet(8 * kCell, 6 * kCell);
    setColor(sheet.cr(), hex(0xf4ecdc));
    cairo_paint(sheet.cr());
    for (int id = 1; id <= CreatureTable::kCount; ++id) {
        cairo_save(sheet.cr());
        // Ids start at 1, so id 10 goes to column 1, row 1, at (60, 60). The save and restore
        // around it keep the offsets from adding up from cell to cell.
        cairo_translate(sheet.cr(), (id - 1) % 8 * kCell, (id - 1) / 8 * kCell);
        drawCreature(sheet.cr(), table.at(id), kCell);
        cairo_restore(sheet.cr());
    }
    out.write(sheet, "sheets/creatures.png");
}

}  // namespace art

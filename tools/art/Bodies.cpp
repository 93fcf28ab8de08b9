// The six family body plans. Each draws behind-parts, back tentacles, body, markings, face, front tentacles.
#include <cmath>

#include "Creature.h"

namespace art {

namespace {

// Creature.cpp keeps its own kLine of the same value, and fillBody strokes with that one. The
// plans below stroke the body outline again with this one, so change both together or the two
// lines no longer match.
constexpr double kLine = 5.0;

void spots(cairo_t* cr, const Look& look, Point c, double rx, double ry, int count, double size, Rgb col) {
    // The generator is local and seeded from the id alone, so a creature gets the same spots at
    // each drawing and the callers' own random streams are not advanced.
    Rng rng(static_cast<uint64_t>(look.who.id) * 977 + 5);
    for (int k = 0; k < count; ++k) {
        // The square root spreads the spots evenly over the area instead of crowding them in the
        // middle. The lower bound 0.1 gives d of at least about 0.32, which keeps spot centres off
        // the exact centre.
        double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0.1, 1.0));
        double r = size * rng.uniform(0.6, 1.1);
        cairo_arc(cr, c.x + std::cos(a) * rx * d, c.y + std::sin(a) * ry * d, r, 0, 2 * M_PI);
        setColor(cr, col, 0.85);
        cairo_fill(cr);
    }
}

// Markings drawn inside the body outline (the current clip).
void markings(cairo_t* cr, const Look& look, Point c, double rx, double ry) {
    Rgb col = look.pal.accent;
    switch (look.marking) {
        case 0: spots(cr, look, c, rx * 0.8, ry * 0.7, 7, 7, col); break;
        case 1:
            // The five arcs run from 0.55 ry above the centre to 0.17 ry below it, and they
            // overshoot the sides so the clip cuts their ends at the body edge.
            for (int k = -2; k <= 2; ++k) {
                double y = c.y - ry * 0.55 + (k + 2) * ry * 0.18;
                cairo_move_to(cr, c.x - rx * 1.1, y + 8);
                cairo_curve_to(cr, c.x - rx * 0.4, y - 6, c.x + rx * 0.4, y - 6, c.x + rx * 1.1, y + 8);
            }
            // One stroke covers all five curves. With ry 20, as drawUroko passes, they lie 3.6
            // apart, closer than the line width of 5; stroking them one by one would darken the
            // translucent overlaps.
            setColor(cr, col, 0.55);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case 2:
            for (int s : {-1, 1}) {
                cairo_arc(cr, c.x + s * rx * 0.72, c.y - ry * 0.1, 9, 0, 2 * M_PI);
                setColor(cr, col, 0.8);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
            break;
        default:
            spots(cr, look, c, rx * 0.9, ry * 0.8, 16, 3, lighten(col, 0.3));
            break;
    }
}

void withClip(cairo_t* cr, auto path, auto draw) {
    // The path is not part of the state that save and restore handle, so there must be no leftover
    // path on entry, or it would join the clip, and draw has to use up whatever path it builds.
    // The restore drops the clip along with the colours and line widths set in draw.
    cairo_save(cr);
    path();
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

void cheeks(cairo_t* cr, const Look& look, Point c, double spacing) {
    for (int s : {-1, 1}) {
        ellipsePath(cr, c.x + s * spacing, c.y, 9, 5);
        setColor(cr, hex(0xff7a9a), look.who.grade == Grade::black ? 0.35 : 0.5);
        cairo_fill(cr);
    }
}

// The leaf is laid out along the x axis with its base at the origin, then moved and turned into
// place. With angle -pi/2 and len 58 the tip lands 58 above base.
void leaf(cairo_t* cr, Point base, double angle, double len, double wid, Rgb fill, Rgb line, double lw) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -wid, len * 0.75, -wid * 0.8, len, 0);
    cairo_curve_to(cr, len * 0.75, wid * 0.8, len * 0.3, wid, 0, 0);
    cairo_close_path(cr);
    // Points are transformed as they are added, so the outline keeps its place after the restore
    // and fillOutline works in the caller's coordinates.
    cairo_restore(cr);
    fillOutline(cr, fill, line, lw);
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    cairo_restore(cr);
    setColor(cr, line, 0.5);
    cairo_set_line_width(cr, lw * 0.5);
    cairo_stroke(cr);
}

}  // namespace

// Painting order is the layering here: each step covers what came before. Wings, antennae and back
// tentacles therefore come ahead of the body, which hides their roots, while the face and front
// tentacles come after it.
void drawMushi(cairo_t* cr, const Look& look) {
    double s = look.bodyScale;
    Point c{128, 124};
    double rx = 60 * s, ry = 54 * s;
    // Wings on every other id: pale, see-through, behind everything.
    if (look.feature % 2 == 0) {
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, c.x + side * 44, c.y - 40);
            cairo_rotate(cr, side * -0.6);
            // The translate comes before the rotate, so each wing turns about its own centre and
            // not about the body's.
            ellipsePath(cr, 0, 0, 22, 46);
            cairo_restore(cr);
            setColor(cr, lighten(look.pal.glow, 0.6), 0.55);
            // The path is kept for the outline that follows. fillOutline can't be used because it
            // takes no alpha for the fill.
            cairo_fill_preserve(cr);
            setColor(cr, look.pal.outline);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
    }
    // Antennae, curled at the tip or ending in a bead.
    for (int side : {-1, 1}) {
        Tentacle a;
        a.base = {c.x + side * 18, c.y - ry + 8};
        a.angle = -M_PI / 2 - side * 0.45;
        a.length = 48;
        a.width = 6;
        a.tipWidth = 3;
        a.bend = side * 0.2;
        // Features 0 and 1 get straight tips with a bead, 2 and 3 get curled tips without one.
        a.curl = look.feature >= 2 ? -side * 1.8 : 0;
        tentaclePath(cr, a);
        fillOutline(cr, look.pal.shade, look.pal.outline, 3);
        if (look.feature < 2) {
            // Taking the last spine point of the same Tentacle keeps the bead on the tip when the
            // angle, length or bend is changed.
            Point tip = tentacleSpine(a).back();
            cairo_arc(cr, tip.x, tip.y, 7, 0, 2 * M_PI);
            fillOutline(cr, look.pal.accent, look.pal.outline, 3);
        }
    }
    // This call draws only the tentacles that belong behind the body. The call at the end with
    // front set draws the others, so both are needed for the full count, and both must get the
    // same tentacle number.
    drawTentacles(cr, look, {c.x, c.y + ry * 0.55}, 105, 87, 18, false, false);
    auto body = [&] { ellipsePath(cr, c.x, c.y, rx, ry); };
    body();
    fillBody(cr, look, {c.x - 18, c.y - 24}, rx * 1.3);
    // A shell cap over the top half, split down the middle like a beetle's wing cases.
    withClip(cr, body, [&] {
        // The cap is wider than the body and reaches above it, so the clip shapes its top and
        // sides. Only its lower edge shows as a curve, 0.1 ry below the body centre (-0.62 +
        // 0.72).
        ellipsePath(cr, c.x, c.y - ry * 0.62, rx * 1.15, ry * 0.72);
        Rgb shell = look.who.grade == Grade::white ? mix(look.pal.body, look.pal.accent, 0.45)
                                                   : mix(look.pal.shade, look.pal.accent, 0.25);
        // The rare grade also passes through the mix above, and this line then replaces the
        // result.
        if (look.who.grade == Grade::rare) shell = look.pal.shade;  // a black shell on a white body
        fillOutline(cr, shell, look.pal.outline, kLine * 0.8);
        cairo_move_to(cr, c.x, c.y - ry);
        cairo_line_to(cr, c.x, c.y - ry * 0.02);
        setColor(cr, look.pal.outline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        markings(cr, look, {c.x, c.y - ry * 0.55}, rx * 0.8, ry * 0.35);
    });
    // The clip runs along the middle of the outline, so the shell has painted over the inner half
    // of the line fillBody drew. Stroking the body once more brings back its full width.
    body();
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    drawEyes(cr, look, {c.x, c.y + 12}, 44, 14);
    cheeks(cr, look, {c.x, c.y + 30}, 36);
    // Little mandibles instead of a mouth.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, c.x + side * 4, c.y + 38);
        cairo_curve_to(cr, c.x + side * 12, c.y + 42, c.x + side * 12, c.y + 50, c.x + side * 5, c.y + 52);
        setColor(cr, look.pal.outline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    drawTentacles(cr, look, {c.x, c.y + ry * 0.6}, 105, 89, 20, false, true);
}

void drawKusa(cairo_t* cr, const Look& look) {
    double s = look.bodyScale;
    Point c{128, 128};
    Rgb leafFill = look.who.grade == Grade::rare ? look.pal.shade : mix(look.pal.accent, look.pal.body, 0.25);
    // A crown of leaves: two to five, fanned over the head.
    int leaves = 2 + look.feature + (look.who.grade == Grade::rare ? 1 : 0);
    // There are at least two leaves, so the division below never meets a zero. The rare grade adds
    // one, which makes six with feature 3.
    for (int k = 0; k < leaves; ++k) {
        double t = leaves == 1 ? 0.5 : static_cast<double>(k) / (leaves - 1);
        // The fan opens 1.1 radians to each side of straight up. Three leaves get t = 0, 0.5 and
        // 1, which gives angles of about -2.67, -1.57 and -0.47 and lengths of 51, 58 and 51.
        // Their bases lie 6 * s below the bulb's point, so the body drawn later covers them.
        double a = -M_PI / 2 + (t - 0.5) * 2.2;
        leaf(cr, {c.x, c.y - 58 * s}, a, 58 - std::abs(t - 0.5) * 14, 18, leafFill, look.pal.outline, 4);
    }
    drawTentacles(cr, look, {c.x, c.y + 30}, 99, 89, 18, false, false);
    // The body is a bulb, wide at the bottom and pointed to the crown.
    auto body = [&] {
        // The points go once round from the crown and mirror each other left and right. Keep them
        // in order, since neighbours are joined, and change them in pairs to keep the bulb even.
        smoothClosedPath(cr, {{c.x, c.y - 64 * s},
                              {c.x + 34 * s, c.y - 36 * s},
                              {c.x + 60 * s, c.y + 8 * s},
                              {c.x + 48 * s, c.y + 42 * s},
                              {c.x, c.y + 54 * s},
                              {c.x - 48 * s, c.y + 42 * s},
                              {c.x - 60 * s, c.y + 8 * s},
                              {c.x - 34 * s, c.y - 36 * s}});
    };
    body();
    fillBody(cr, look, {c.x - 16, c.y - 22}, 80 * s);
    withClip(cr, body, [&] {
        // Leaf veins run up the bulb.
        for (int k = -2; k <= 2; ++k) {
            // The five veins start below the bulb, whose lowest point is 54 * s under the centre,
            // and meet at one point near the crown. The clip trims both ends, so these fixed
            // offsets need no body scale.
            cairo_move_to(cr, c.x + k * 22, c.y + 60);
            cairo_curve_to(cr, c.x + k * 18, c.y + 10, c.x + k * 8, c.y - 30, c.x, c.y - 64);
        }
        setColor(cr, look.pal.shade, 0.5);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        markings(cr, look, {c.x, c.y + 28}, 40, 18);
    });
    body();
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    drawEyes(cr, look, {c.x, c.y + 2}, 42, 13);
    cheeks(cr, look, {c.x, c.y + 22}, 34);
    drawMouth(cr, look, {c.x, c.y + 28}, 16, false);
    drawTentacles(cr, look, {c.x, c.y + 40}, 99, 91, 20, false, true);
    // Small leaves sprout along the front vines.
    Rng rng(static_cast<uint64_t>(look.who.id) * 53);
    for (int k = 0; k < 3; ++k) {
        double x = c.x - 48 + k * 48 + rng.uniform(-6, 6);
        // The three sprouts stand near x 80, 128 and 176. Their angles stay between -2.6 and -0.5,
        // so they point upwards, and being drawn last they lie over the front tentacles.
        leaf(cr, {x, c.y + 72 + rng.uniform(-4, 8)}, rng.uniform(-2.6, -0.5), 22, 8, leafFill, look.pal.outline, 2.5);
    }
}

void drawUroko(cairo_t* cr, const Look& look) {
    double s = look.bodyScale;
    Point c{128, 124};
    double rx = 64 * s, ry = 56 * s;
    // A fin crest along the back.
    int fins = 3 + look.feature % 3;
    // The count wraps: features 0 to 3 give 3, 4, 5 and 3 fins. They spread 0.95 radians to each
    // side of straight up.
    for (int k = 0; k < fins; ++k) {
        double t = fins == 1 ? 0.5 : static_cast<double>(k) / (fins - 1);
        double a = -M_PI / 2 + (t - 0.5) * 1.9;
        double bx = c.x + std::cos(a) * rx * 0.85, by = c.y + std::sin(a) * ry * 0.85;
        double tipLen = 34 - std::abs(t - 0.5) * 16;
        // Each fin's foot is two corners 14 from its base point, nearly at right angles to its
        // direction. The base sits at 0.85 of the body radius, so the body covers the foot. The
        // tip is turned by -0.2 radians, which makes the whole crest sweep the same way.
        cairo_move_to(cr, bx + std::cos(a + 1.4) * 14, by + std::sin(a + 1.4) * 14);
        cairo_curve_to(cr, bx + std::cos(a) * tipLen * 0.6, by + std::sin(a) * tipLen * 0.6,
                       bx + std::cos(a - 0.25) * tipLen, by + std::sin(a - 0.25) * tipLen,
                       bx + std::cos(a - 0.2) * tipLen * 1.05, by + std::sin(a - 0.2) * tipLen * 1.05);
        cairo_line_to(cr, bx + std::cos(a - 1.4) * 14, by + std::sin(a - 1.4) * 14);
        cairo_close_path(cr);
        fillOutline(cr, look.pal.accent, look.pal.outline, 4);
    }
    drawTentacles(cr, look, {c.x, c.y + 34}, 110, 91, 21, false, false);
    auto body = [&] { ellipsePath(cr, c.x, c.y, rx, ry); };
    body();
    fillBody(cr, look, {c.x - 20, c.y - 24}, rx * 1.3);
    withClip(cr, body, [&] {
        // Overlapping scale rows, offset every other row.
        Rgb line = look.who.grade == Grade::black ? look.pal.light : look.pal.shade;
        for (int row = 0; row < 5; ++row) {
            double y = c.y - ry + 10 + row * 15;
            for (int col = -5; col <= 5; ++col) {
                // Odd rows move by 8, half the spacing of 16, so each scale sits between two of
                // the row above. The columns reach 80 to either side, past the widest body of
                // about 67, and the clip cuts the rest.
                double x = c.x + col * 16 + (row % 2) * 8;
                // Without a new sub-path cairo_arc would draw a straight line from the end of the
                // last scale to the start of this one. The angles 0.1 to pi - 0.1 are the lower
                // half, as y grows downwards.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 9, 0.1, M_PI - 0.1);
            }
        }
        setColor(cr, line, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // A pale belly plate where the face sits.
        ellipsePath(cr, c.x, c.y + ry * 0.45, rx * 0.62, ry * 0.55);
        // Painted after the scales so that it hides them under the face. It spans from 0.1 ry
        // above the centre down to the body's lowest point.
        setColor(cr, lighten(look.pal.body, look.who.grade == Grade::black ? 0.12 : 0.45));
        cairo_fill(cr);
        // Only stripes and rings are drawn on this body. With marking 0 or 3 the scales are the
        // whole pattern.
        if (look.marking == 1 || look.marking == 2) markings(cr, look, {c.x, c.y - 10}, rx * 0.8, 20);
    });
    body();
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    // Side fins like ears on half of them.
    if (look.feature >= 2) {
        // These come after the body outline and start just inside the edge, so their roots lie
        // over it. Feature 2 thus has five crest fins and ears, feature 3 has three and ears.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, c.x + side * rx * 0.95, c.y - 6);
            cairo_curve_to(cr, c.x + side * (rx + 26), c.y - 26, c.x + side * (rx + 30), c.y + 6,
                           c.x + side * rx * 0.98, c.y + 14);
            cairo_close_path(cr);
            fillOutline(cr, look.pal.accent, look.pal.outline, 4);
        }
    }
    drawEyes(cr, look, {c.x, c.y + 4}, 46, 14);
    drawMouth(cr, look, {c.x, c.y + 30}, 18, false);
    drawTentacles(cr, look, {c.x, c.y + 40}, 110, 94, 22, false, true);
    // Scale bands on the front tentacle roots.
    cairo_save(cr);
    cairo_restore(cr);
}

// One random stream serves the lumps, the veins and the small eyes in turn. An extra draw in an
// early step changes everything random after it for each creature of this plan.
void drawNiku(cairo_t* cr, const Look& look) {
    double s = look.bodyScale;
    Point c{128, 120};
    drawTentacles(cr, look, {c.x, c.y + 36}, 121, 94, 27, true, false);
    // A soft, lumpy blob; its lumps are fixed by the id.
    Rng rng(static_cast<uint64_t>(look.who.id) * 211);
    // The points are worked out once and stored because the outline is needed three times, for the
    // fill, the clip and the last stroke. Drawing random radii inside the body lambda would give
    // three different shapes.
    std::vector<Point> blob;
    int lumps = 9 + look.feature;
    for (int k = 0; k < lumps; ++k) {
        // The angles stop one step short of a full turn, since the smooth path closes itself.
        // There are 9 to 12 lumps, with radii from 51 to 65 before scaling.
        double a = k * 2 * M_PI / lumps;
        double r = (58 + rng.uniform(-7, 7)) * s;
        blob.push_back({c.x + std::cos(a) * r * 1.08, c.y + std::sin(a) * r * 0.95});
    }
    auto body = [&] { smoothClosedPath(cr, blob); };
    body();
    fillBody(cr, look, {c.x - 18, c.y - 26}, 82 * s);
    withClip(cr, body, [&] {
        // Veins branching from the top.
        for (int k = 0; k < 4; ++k) {
            double x0 = c.x - 40 + k * 26 + rng.uniform(-6, 6);
            // The veins start above the lumps, which reach at most about 65 up at the largest
            // scale, so they seem to enter from the outline.
            cairo_move_to(cr, x0, c.y - 70);
            cairo_curve_to(cr, x0 + rng.uniform(-14, 14), c.y - 40, x0 + rng.uniform(-18, 18), c.y - 30,
                           x0 + rng.uniform(-20, 20), c.y - 12);
        }
        setColor(cr, look.pal.accent, 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (look.marking != 1) markings(cr, look, {c.x, c.y + 24}, 44, 20);
    });
    body();
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    // Extra little eyes scattered about the flesh.
    Look small = look;
    // The copy changes only the lids and the eye count: the small eyes stay open even when the
    // main pair is sleepy. With eyes at 1 drawEyes ignores the spacing, hence the 0 below, and 4.5
    // becomes a radius of about 6.
    small.sleepy = false;
    small.eyes = 1;
    // One to four eyes, stepping clockwise from the upper left. They come before the main eyes,
    // which cover them where the two meet.
    for (int k = 0; k < look.feature + 1; ++k) {
        double a = -2.4 + k * 0.95 + rng.uniform(-0.15, 0.15);
        drawEyes(cr, small, {c.x + std::cos(a) * 42, c.y - 8 + std::sin(a) * 34}, 0, 4.5);
    }
    drawEyes(cr, look, {c.x, c.y + 6}, 46, 15);
    drawMouth(cr, look, {c.x, c.y + 32}, 26, look.who.index % 3 == 2);
    drawTentacles(cr, look, {c.x, c.y + 44}, 121, 96, 28, true, true);
}

void drawUmi(cairo_t* cr, const Look& look) {
    double s = look.bodyScale;
    Point c{128, 112};
    // Long suckered arms curling under a tall mantle.
    Look arms = look;
    // Only the tentacle calls get this copy. Both the back and the front call must use it, or
    // neighbouring arms would curl by different amounts.
    arms.curl = look.curl + 0.6;
    drawTentacles(cr, arms, {c.x, c.y + 40}, 114, 107, 22, true, false);
    if (look.feature % 2 == 0) {
        // Side fins on the mantle.
        for (int side : {-1, 1}) {
            // The roots lie inside the mantle, which is drawn next and hides them.
            cairo_move_to(cr, c.x + side * 40 * s, c.y - 48);
            cairo_curve_to(cr, c.x + side * 84, c.y - 70, c.x + side * 88, c.y - 26, c.x + side * 52 * s, c.y - 12);
            cairo_close_path(cr);
            fillOutline(cr, look.pal.accent, look.pal.outline, 4);
        }
    }
    auto body = [&] {
        smoothClosedPath(cr, {{c.x, c.y - 82 * s},
                              {c.x + 44 * s, c.y - 66 * s},
                              {c.x + 58 * s, c.y - 16 * s},
                              {c.x + 54 * s, c.y + 30 * s},
                              {c.x + 30 * s, c.y + 52 * s},
                              {c.x, c.y + 56 * s},
                              {c.x - 30 * s, c.y + 52 * s},
                              {c.x - 54 * s, c.y + 30 * s},
                              {c.x - 58 * s, c.y - 16 * s},
                              {c.x - 44 * s, c.y - 66 * s}});
    };
    body();
    fillBody(cr, look, {c.x - 18, c.y - 50}, 100 * s);
    withClip(cr, body, [&] {
        markings(cr, look, {c.x, c.y - 40}, 40, 30);
        // A frilled skirt line where the arms begin.
        for (int k = -3; k <= 3; ++k) {
            cairo_new_sub_path(cr);
            // From pi to 2 pi is the upper half of the circle, so the frills arch upwards. Their
            // radius of 9 against a spacing of 17 makes neighbours just overlap.
            cairo_arc(cr, c.x + k * 17, c.y + 52 * s, 9, M_PI, 2 * M_PI);
        }
        setColor(cr, look.pal.shade, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    });
    body();
    setColor(cr, look.pal.outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    drawEyes(cr, look, {c.x, c.y + 12}, 46, 14);
    cheeks(cr, look, {c.x, c.y + 32}, 38);
    // A little beak-like "o" mouth.
    cairo_arc(cr, c.x, c.y + 36, 5, 0, 2 * M_PI);
    fillOutline(cr, look.pal.shade, look.pal.outline, 3);
    drawTentacles(cr, arms, {c.x, c.y + 48}, 114, 109, 23, true, true);
}

void drawAku(cairo_t* cr, const Look& look) {
    double s = look.bodyScale;
    Point c{128, 124};
    double rx = 58 * s, ry = 54 * s;
    Rgb membrane = look.who.grade == Grade::white ? mix(look.pal.shade, look.pal.accent, 0.3)
                                                  : mix(look.pal.shade, look.pal.accent, 0.2);
    // Bat wings, larger for the later ids.
    double span = 64 + look.feature * 8;
    // The span runs from 64 to 88. The widest wing reaches 30 + 88 = 118 from the centre at 128,
    // so its tips at 10 and 246 stay inside the 256 square.
    for (int side : {-1, 1}) {
        double x0 = c.x + side * 30, y0 = c.y - 20;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + side * span * 0.4, y0 - 50, x0 + side * span * 0.8, y0 - 56, x0 + side * span, y0 - 40);
        // Scalloped trailing edge.
        for (int k = 1; k <= 3; ++k) {
            // The edge walks back from tip to root with t = 2/3, 1/3 and 0, and the last point
            // lies right below the start, so closing the path gives a short straight side. Keep
            // 3.0 and 1.0 as floating point, since whole-number division would give 0 here.
            double t = 1.0 - k / 3.0;
            double xe = x0 + side * span * t, ye = y0 + 14 - 20 * t;
            double xm = x0 + side * span * (t + 1.0 / 6), ym = ye + 4;
            cairo_curve_to(cr, xm + side * 4, ym - 18, xm - side * 4, ym - 10, xe, ye + 12);
        }
        cairo_close_path(cr);
        fillOutline(cr, membrane, look.pal.outline, 4);
    }
    // The tail: one long tentacle behind, ending in a spade.
    Tentacle tail;
    tail.base = {c.x + 30, c.y + 30};
    tail.angle = 0.3;
    tail.length = 84;
    tail.width = 12;
    tail.tipWidth = 4;
    tail.bend = -0.9;
    tail.curl = -0.6;
    tentaclePath(cr, tail);
    fillOutline(cr, look.pal.shade, look.pal.outline, 4);
    // The spade is placed from the tail's own spine, so it follows when the tail's shape changes.
    Point tip = tentacleSpine(tail).back();
    starPath(cr, tip.x, tip.y - 4, 12, 5, 3, 0);
    fillOutline(cr, look.pal.accent, look.pal.outline, 3);
    drawTentacles(cr, look, {c.x, c.y + 34}, 105, 87, 20, false, false);
    auto body = [&] { ellipsePath(cr, c.x, c.y, rx, ry); };
    // Horns curve out of the head.
    Rgb horn = look.who.grade == Grade::black ? hex(0xe8dcc8) : look.who.grade == Grade::white ? hex(0x5a4660) : look.pal.shade;
    for (int side : {-1, 1}) {
        Tentacle h;
        h.base = {c.x + side * 30, c.y - ry + 14};
        // The horns set out leaning outwards, and the bend and curl of opposite sign turn them
        // back in. Their bases are inside the head, so they have to be drawn before the body.
        h.angle = -M_PI / 2 + side * 0.5;
        h.length = 36 + look.feature * 5;
        h.width = 16;
        h.tipWidth = 2;
        h.bend = -side * 0.3;
        h.curl = -side * 0.7;
        tentaclePath(cr, h);
        fillOutline(cr, horn, look.pal.outline, 4);
    }
    body();
    fillBody(cr, look, {c.x - 18, c.y - 24}, rx * 1.3);
    withClip(cr, body, [&] {
        markings(cr, look, {c.x, c.y + 26}, 40, 18);
    });
    // A sigil on the brow.
    starPath(cr, c.x, c.y - ry * 0.62, 9, 4, 4, 0);
    setColor(cr, look.pal.accent);
    cairo_fill(cr);
    drawEyes(cr, look, {c.x, c.y + 4}, 44, 14);
    drawMouth(cr, look, {c.x, c.y + 30}, 24, true);
    drawTentacles(cr, look, {c.x, c.y + 42}, 105, 89, 21, false, true);
}

}  // namespace art

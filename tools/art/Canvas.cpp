/*
 * Supplies the colour arithmetic, seeded numbers, cairo surface and path builders that pictures
 * are composed from. Path functions append to the context's current path and leave painting to the
 * caller, while fillOutline, glow and tentacleSuckers paint and use the path up. Both tentacle
 * drawing functions start from tentacleSpine, so an outline and its suckers agree when given the
 * same Tentacle. Smooth curves all pass through catmullSegment, which needs the current point to
 * be at the segment's start.
 */
#include "Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace art {

Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb hsl(double h, double s, double l) {
    // The double fmod wraps negative hues as well: -30 becomes 330, then 0.917 of a turn.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 360.0;
    auto channel = [&](double t) {
        double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        double p = 2 * l - q;
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    return {channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3)};
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

uint64_t Rng::next() {
    // State moves once per call and wraps modulo 2^64. uniform and range each take one draw, so
    // adding or reordering calls changes every later value from that generator.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform(double lo, double hi) {
    // Dropping 11 bits leaves 53, as many as a double holds exactly, and the divisor is 2^53.
    return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0;
}

int Rng::range(int lo, int hiExclusive) {
    assert(hiExclusive > lo && "empty range");
    // The width is the divisor, so it must be positive. For range(3, 7) the remainder is 0..3 and
    // the result 3..6.
    return lo + static_cast<int>(next() % static_cast<uint64_t>(hiExclusive - lo));
}

// cairo_create reads surface_, so surface_ has to stay declared before cr_ in the class: members
// initialise in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillOutline(cairo_t* cr, Rgb fill, Rgb line, double lineWidth) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Restoring brings back the transform but keeps the path, so a later stroke has even width
    // instead of being stretched with the ellipse. Both radii must be non-zero for the scale to be
    // invertible.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners can't exceed half the shorter side: a 40 by 10 box asked for radius 8 gets 5. The
    // arcs below are joined by cairo's automatic straight lines.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        // Outer and inner corners alternate at equal angles, 36 degrees apart for five points.
        // Subtracting a quarter turn puts the first tip straight up at rotation 0.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    // The arc below joins any path already pending, so call this with an empty path. The source
    // colour is replaced too.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern, so this releases just the local one.
    cairo_pattern_destroy(p);
}

// Each handle is a sixth of the distance between the neighbours on either side: with p0.x = 0 and
// p2.x = 12, the first handle lies 2 to the right of p1. Adjoining segments share that direction,
// which avoids a kink.
static void catmullSegment(cairo_t* cr, Point p0, Point p1, Point p2, Point p3) {
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

void smoothClosedPath(cairo_t* cr, const std::vector<Point>& pts) {
    size_t n = pts.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0, where the
    // previous point is the last one.
    for (size_t i = 0; i < n; ++i)
        catmullSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
    cairo_close_path(cr);
}

void smoothOpenPath(cairo_t* cr, const std::vector<Point>& pts) {
    size_t n = pts.size();
    if (n < 2) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // End points stand in for their missing neighbours. Fewer than two points leave the path
    // untouched.
    for (size_t i = 0; i + 1 < n; ++i)
        catmullSegment(cr, pts[i == 0 ? 0 : i - 1], pts[i], pts[i + 1], pts[std::min(i + 2, n - 1)]);
}

std::vector<Point> tentacleSpine(const Tentacle& t, int steps) {
    std::vector<Point> pts;
    Point p = t.base;
    double a = t.angle;
    // steps must be positive; the result holds steps + 1 points, base included.
    double ds = t.length / steps;
    pts.push_back(p);
    for (int i = 1; i <= steps; ++i) {
        // The 3 * s * s weights sum to about 1.05 at 28 steps, so the whole turn is bend plus
        // slightly more than curl.
        double s = static_cast<double>(i) / steps;
        // Even bend along the length, and a curl that tightens towards the tip.
        a += t.bend / steps + t.curl * 3 * s * s / steps;
        p.x += std::cos(a) * ds;
        p.y += std::sin(a) * ds;
        pts.push_back(p);
    }
    return pts;
}

void tentaclePath(cairo_t* cr, const Tentacle& t) {
    std::vector<Point> spine = tentacleSpine(t);
    size_t n = spine.size();
    std::vector<Point> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point comes from its two neighbours, or from one neighbour at the
        // ends.
        Point a = spine[i == 0 ? 0 : i - 1], b = spine[i == n - 1 ? n - 1 : i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Coinciding neighbours give a zero offset here rather than a division by zero.
        if (len < 1e-9) len = 1;
        double s = static_cast<double>(i) / (n - 1);
        double w = (t.width * (1 - s) + t.tipWidth * s) / 2;
        left.push_back({spine[i].x - dy / len * w, spine[i].y + dx / len * w});
        right.push_back({spine[i].x + dy / len * w, spine[i].y - dx / len * w});
    }
    std::vector<Point> outline = left;
    // Round the tip, then walk back along the other side.
    Point tip = spine.back();
    Point lt = left.back();
    double ang = std::atan2(lt.y - tip.y, lt.x - tip.x);
    double tw = t.tipWidth / 2;
    for (int k = 1; k < 4; ++k) {
        // Three points at 45, 90 and 135 degrees from the left edge carry the outline round the
        // front of the tip to the right edge.
        double aa = ang - k * M_PI / 4;
        outline.push_back({tip.x + std::cos(aa) * tw, tip.y + std::sin(aa) * tw});
    }
    for (size_t i = n; i-- > 0;) outline.push_back(right[i]);
    cairo_new_sub_path(cr);
    // The open version leaves the base to cairo_close_path, which makes it a straight edge.
    smoothOpenPath(cr, outline);
    cairo_close_path(cr);
}

void tentacleSuckers(cairo_t* cr, const Tentacle& t, Rgb c, int count) {
    std::vector<Point> spine = tentacleSpine(t);
    size_t n = spine.size();
    for (int k = 0; k < count; ++k) {
        // Suckers keep clear of base and tip: five sit at 0.15, 0.325, 0.5, 0.675 and 0.85 of the
        // length. A single one sits at 0.15.
        double s = 0.15 + 0.7 * k / std::max(1, count - 1);
        // Capped at n - 2 because the next spine point is read as well.
        size_t i = std::min(n - 2, static_cast<size_t>(s * (n - 1)));
        double dx = spine[i + 1].x - spine[i].x, dy = spine[i + 1].y - spine[i].y;
        double len = std::max(1e-9, std::hypot(dx, dy));
        double w = (t.width * (1 - s) + t.tipWidth * s) / 2;
        double r = std::max(1.2, w * 0.42);
        double ox = -dy / len * w * 0.45, oy = dx / len * w * 0.45;
        setColor(cr, c, 0.9);
        cairo_arc(cr, spine[i].x + ox, spine[i].y + oy, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

}  // namespace art

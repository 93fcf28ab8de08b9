// Drawing helpers shared by every picture: colours, a seeded random source, a cairo canvas and shapes.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rgb);
// Hue in degrees, saturation and lightness 0..1.
Rgb hsl(double h, double s, double l);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);
Rgb darken(Rgb c, double t);

// splitmix64: the same seed gives the same pictures on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    double uniform(double lo, double hi);
    int range(int lo, int hiExclusive);

private:
    uint64_t state_;
};

struct Point {
    double x = 0, y = 0;
};

// An ARGB surface with its context; the destructor frees both.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path, then strokes it with the outline colour; the path is consumed.
void fillOutline(cairo_t* cr, Rgb fill, Rgb line, double lineWidth);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
// A soft radial glow, strongest at the centre and fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A smooth closed path through the points (Catmull-Rom turned into Bezier segments).
void smoothClosedPath(cairo_t* cr, const std::vector<Point>& pts);
void smoothOpenPath(cairo_t* cr, const std::vector<Point>& pts);

// A tapering tentacle: starts at base heading along angle (radians, 0 = right, y grows downwards),
// bends by `bend` radians over its length and curls up at the tip by `curl` extra radians.
struct Tentacle {
    Point base;
    double angle = 0;
    double length = 80;
    double width = 16;
    double tipWidth = 2;
    double bend = 0.5;
    double curl = 1.5;
};
std::vector<Point> tentacleSpine(const Tentacle& t, int steps = 28);
void tentaclePath(cairo_t* cr, const Tentacle& t);
// Small suckers along one side of the tentacle, as pale dots.
void tentacleSuckers(cairo_t* cr, const Tentacle& t, Rgb c, int count);

}  // namespace art

/*
 * Draws simulated runs as a grid of line charts over a shared span of days and writes the picture
 * to one PNG. writePacingPlot() needs loadCairo() to succeed before anything is drawn, since the
 * cairo names here are pointers that start out null. It then paints the title and legend, has
 * drawPanel() scale and plot one measure for all the runs, and releases cairo once the file is
 * written. colourOf() serves both legend and panels, so a run looks the same in both.
 */
#include "app/PacingPlot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fmt/format.h>

#include "app/LateLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace hm {

namespace {

// cairo's functions as pointers of their own names, bound as a plot is drawn: the game's program does not
// link cairo (see LateLibrary); fontconfig comes with it.
#define HM_CAIRO_FUNCTIONS(X)                                                                                      \
    X(cairo_create) X(cairo_destroy) X(cairo_image_surface_create) X(cairo_surface_destroy)                        \
    X(cairo_surface_write_to_png) X(cairo_status_to_string) X(cairo_debug_reset_static_data) X(cairo_paint)       \
    X(cairo_set_source_rgb) X(cairo_set_line_width) X(cairo_move_to) X(cairo_line_to) X(cairo_rectangle)          \
    X(cairo_stroke) X(cairo_select_font_face) X(cairo_set_font_size) X(cairo_text_extents) X(cairo_show_text)
HM_CAIRO_FUNCTIONS(HM_LATE_FUNCTION)
HM_LATE_FUNCTION(FcFini)

bool loadCairo(std::string& error) {
    // Statics keep the libraries open and the pointers bound from one plot to the next. After a
    // failure `bound` stays false, so the next plot tries again, and a library already open
    // answers at once.
    static LateLibrary library, fontconfig;
    static bool bound = false;
    if (!bound)
        bound = library.open({"libcairo.so.2", "libcairo.so", "libcairo-2.dll", "libcairo.2.dylib"}, error)
                    HM_CAIRO_FUNCTIONS(HM_LATE_BIND) &&
                fontconfig.open({"libfontconfig.so.1", "libfontconfig.so", "libfontconfig-1.dll", "libfontconfig.1.dylib"},
                                error) &&
                fontconfig.bind(FcFini, "FcFini", error);
    return bound;
}

constexpr int kWidth = 1200, kHeight = 860;
constexpr int kColumns = 3, kRows = 2;
constexpr double kTop = 60;  // room for the title and the legend

struct Panel {
    const char* title;
    std::function<double(const PacingSample&)> value;
};

struct Colour {
    double r, g, b;
};

const Colour kColours[] = {{0.85, 0.33, 0.10}, {0.00, 0.45, 0.74}, {0.47, 0.67, 0.19},
                           {0.49, 0.18, 0.56}, {0.93, 0.69, 0.13}, {0.30, 0.30, 0.30}};

// A round step for about five ticks up to `top`.
double tickStep(double top) {
    // log10 of zero is not finite, so a panel with nothing above zero gets step 1.
    if (top <= 0) return 1;
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // For top 37, raw is 7.4 and power 1, so 10 is the first step that fits; for top 12, raw 2.4
    // gives 2.5.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

std::string tickText(double v) {
    // Ticks are made by repeated adding, so a value may miss its whole number by a hair.
    if (std::fabs(v - std::round(v)) < 1e-9) return fmt::format("{}", (long long)std::llround(v));
    return fmt::format("{:.1f}", v);
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // alignX is the share of the width that lies left of x: 0 starts there, 0.5 centres, 1 ends
    // there.
    cairo_move_to(cr, x - alignX * e.x_advance, y);
    cairo_show_text(cr, s.c_str());
}

// The named habits keep their colours in every plot; other habits take the colours after them.
Colour colourOf(const std::vector<PacingRun>& runs, size_t index) {
    const std::vector<PlayerHabit>& named = namedHabits();
    for (size_t n = 0; n < named.size(); ++n)
        if (named[n].name == runs[index].habit) return kColours[n];
    // Counts the unnamed habits before this run, so the second of them takes the colour after the
    // first's; past the table's end the colours start again.
    size_t other = named.size();
    for (size_t i = 0; i < index; ++i)
        if (!findNamedHabit(runs[i].habit)) ++other;
    return kColours[other % std::size(kColours)];
}

void drawPanel(cairo_t* cr, const Panel& panel, const std::vector<PacingRun>& runs, double x0, double y0, double w,
               double h, double days) {
    const double left = x0 + 58, right = x0 + w - 16, top = y0 + 28, bottom = y0 + h - 34;
    double most = 0;
    for (const PacingRun& r : runs)
        for (const PacingSample& s : r.samples) most = std::max(most, panel.value(s));
    // The axis ends on a whole step: most 37 gives step 10 and top 40. With all values zero it
    // still ends at 1, so py() never divides by zero.
    const double yStep = tickStep(most), yTop = std::max(yStep, std::ceil(most / yStep) * yStep);
    const double xStep = days <= 10 ? 1 : days <= 21 ? 3 : 7;
    auto px = [&](double d) { return left + (right - left) * d / days; };
    auto py = [&](double v) { return bottom - (bottom - top) * v / yTop; };

    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, (left + right) / 2, y0 + 18, panel.title, 15, 0.5);
    cairo_set_line_width(cr, 1);
    // The slack keeps the top line when the summed steps land slightly above yTop.
    for (double v = 0; v <= yTop + 1e-9; v += yStep) {
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, left, py(v));
        cairo_line_to(cr, right, py(v));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        text(cr, left - 6, py(v) + 4, tickText(v), 11, 1);
    }
    for (double d = 0; d <= days + 1e-9; d += xStep) {
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        text(cr, px(d), bottom + 15, tickText(d), 11, 0.5);
    }
    text(cr, (left + right) / 2, bottom + 30, "days", 11, 0.5);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_stroke(cr);

    cairo_set_line_width(cr, 2);
    for (size_t i = 0; i < runs.size(); ++i) {
        const Colour c = colourOf(runs, i);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        bool first = true;
        for (const PacingSample& s : runs[i].samples) {
            // A last visit may end after the plotted span; its point is held at the right edge.
            const double x = px(std::min(s.day, days)), y = py(panel.value(s));
            if (first) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
            first = false;
        }
        // Stroking also clears the path, so the next run's line starts afresh in its own colour.
        cairo_stroke(cr);
    }
}

}  // namespace

bool writePacingPlot(const std::vector<PacingRun>& runs, const std::string& file, std::string& error) {
    // Filled row by row, three to a row; the loop below needs kColumns * kRows entries.
    const Panel panels[] = {
        {"tree level", [](const PacingSample& s) { return double(s.level); }},
        {"spirit orbs held", [](const PacingSample& s) { return double(s.orbs); }},
        {"creatures held", [](const PacingSample& s) { return double(s.held); }},
        {"encyclopedia %", [](const PacingSample& s) { return s.zukanPercent; }},
        {"spirits welcomed", [](const PacingSample& s) { return double(s.spirits); }},
        {"chapters unlocked", [](const PacingSample& s) { return double(s.chapters); }},
    };
    // At least 1, as px() divides by it.
    double days = 1;
    for (const PacingRun& r : runs) days = std::max(days, double(r.days));
    if (!loadCairo(error)) {
        error = file + ": cannot be drawn: " + error;
        return false;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, 20, 30, fmt::format("Pacing on the shipped tables, {} days", tickText(days)), 20, 0);
    // The legend: one colour a habit, the same in every panel.
    double lx = kWidth - 20;
    // Laid out from the right edge leftwards, last run first, so that it reads in the order of the
    // runs.
    for (size_t i = runs.size(); i-- > 0;) {
        const Colour c = colourOf(runs, i);
        // The width depends on the font size, which text() would set only after the measuring.
        cairo_set_font_size(cr, 15);
        cairo_text_extents_t e;
        cairo_text_extents(cr, runs[i].habit.c_str(), &e);
        lx -= e.x_advance;
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, lx, 30, runs[i].habit, 15, 0);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, lx - 30, 25);
        cairo_line_to(cr, lx - 6, 25);
        cairo_stroke(cr);
        lx -= 48;
    }
    const double w = double(kWidth) / kColumns, h = (kHeight - kTop) / kRows;
    // Panel 4 is column 1, row 1: its corner is at x 400, y 60 + 400 = 460.
    for (int i = 0; i < kColumns * kRows; ++i)
        drawPanel(cr, panels[i], runs, (i % kColumns) * w, kTop + (i / kColumns) * h, w, h, days);
    cairo_destroy(cr);
    // The surface outlives the context: its pixels are still to be written.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    // Nothing of cairo is alive now: its font caches and the font configuration they hold go too, so a
    // plot leaves nothing behind in the game's process (the next plot sets them up again).
    cairo_debug_reset_static_data();
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = fmt::format("{}: cannot be written ({})", file, cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace hm

/*
 * Draws pacing runs as a PNG of nine small charts, with a cairo library that is loaded when a plot
 * is first made. writePacingPlot groups the runs by habit, gives each habit a colour and goes
 * through a grid of three by three: eight cells plot a figure of each visit against days, the last
 * plots harvest rates by tree level. Both kinds first find their highest value, have drawAxes turn
 * it into a scale, and then place their points through the Box it returns. The drawing functions
 * may be called only after loadCairo has succeeded.
 */
#include "app/authoring/PacingPlot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <fmt/format.h>

#include "app/LateLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace hm {

namespace {

// cairo's functions as pointers of their own names, bound as a plot is drawn: the game's program does not
// link cairo (see LateLibrary); fontconfig comes with it.
#define HM_CAIRO_FUNCTIONS(X)                                                                                      \
    X(cairo_create) X(cairo_destroy) X(cairo_image_surface_create) X(cairo_surface_destroy)                        \
    X(cairo_surface_write_to_png) X(cairo_status_to_string) X(cairo_debug_reset_static_data) X(cairo_paint)       \
    X(cairo_set_source_rgb) X(cairo_set_line_width) X(cairo_move_to) X(cairo_line_to) X(cairo_rectangle)          \
    X(cairo_stroke) X(cairo_fill) X(cairo_close_path) X(cairo_set_source_rgba) X(cairo_select_font_face) X(cairo_set_font_size) X(cairo_text_extents) X(cairo_show_text)
// The list is expanded twice, here to declare the functions and in loadCairo to bind them, so a
// new cairo call in the drawing code needs its name added to the list once.
HM_CAIRO_FUNCTIONS(HM_LATE_FUNCTION)
HM_LATE_FUNCTION(FcFini)

bool loadCairo(std::string& error) {
    static LateLibrary library, fontconfig;
    // Stays true once everything is bound, so later plots skip the work; after a failure the next
    // call tries again. The libraries are static too, so that they last as long as the functions
    // bound from them.
    static bool bound = false;
    if (!bound)
        bound = library.open({"libcairo.so.2", "libcairo.so", "libcairo-2.dll", "libcairo.2.dylib"}, error)
                    HM_CAIRO_FUNCTIONS(HM_LATE_BIND) &&
                fontconfig.open({"libfontconfig.so.1", "libfontconfig.so", "libfontconfig-1.dll", "libfontconfig.1.dylib"},
                                error) &&
                fontconfig.bind(FcFini, "FcFini", error);
    return bound;
}

constexpr int kWidth = 1200, kHeight = 1240;
constexpr int kColumns = 3, kRows = 3;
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
    // A top of zero or less has no logarithm to work with and gets a step of 1. For a top of 12
    // the raw step is 2.4 and the power 1, so 2.5 is chosen; for 37 the raw step is 7.4, which
    // gives 10.
    if (top <= 0) return 1;
    const double raw = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

std::string tickText(double v) {
    // Ticks are reached by repeated addition, so a value within 1e-9 of a whole number counts as
    // whole: 5 prints as "5", 2.5 as "2.5".
    if (std::fabs(v - std::round(v)) < 1e-9) return fmt::format("{}", (long long)std::llround(v));
    return fmt::format("{:.1f}", v);
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, x - alignX * e.x_advance, y);
    cairo_show_text(cr, s.c_str());
}

// The named habits keep their colours in every plot; other habits take the colours after them.
Colour colourOf(const std::vector<PacingRun>& runs, size_t index) {
    // A named habit's place in this list picks its colour with no wrapping, so the palette must
    // hold at least as many colours as there are named habits. The colours of other habits wrap
    // round.
    const std::vector<PlayerHabit>& named = namedHabits();
    for (size_t n = 0; n < named.size(); ++n)
        if (named[n].name == runs[index].habit) return kColours[n];
    size_t other = named.size();
    for (size_t i = 0; i < index; ++i)
        if (!findNamedHabit(runs[i].habit)) ++other;
    return kColours[other % std::size(kColours)];
}

// The runs of one habit (its seeds): they share the visits' schedule, so a visit's figures line up.
struct Habit {
    std::vector<const PacingRun*> seeds;
    Colour colour;
};

// Keeps pointers into runs, so that vector must stay alive and unchanged while the habits are in
// use. Habits come in the order they first appear, and each is made with one seed already in it,
// which is why seeds.front() is used without a test.
std::vector<Habit> byHabit(const std::vector<PacingRun>& runs) {
    std::vector<Habit> out;
    for (size_t i = 0; i < runs.size(); ++i) {
        auto it = std::find_if(out.begin(), out.end(), [&](const Habit& h) { return h.seeds.front()->habit == runs[i].habit; });
        if (it == out.end()) out.push_back({{&runs[i]}, colourOf(runs, i)});
        else it->seeds.push_back(&runs[i]);
    }
    return out;
}

// Axes, grid and ticks of a panel; returns the plot's inner box.
struct Box {
    double left, right, top, bottom, xTop, yTop;
    double px(double x) const { return left + (right - left) * x / xTop; }
    // cairo's y grows downwards, so values are taken off the bottom edge: with bottom 400, top 100
    // and yTop 10, a value of 5 lands at 250. Neither xTop nor yTop may be zero.
    double py(double v) const { return bottom - (bottom - top) * v / yTop; }
};

Box drawAxes(cairo_t* cr, const char* title, const char* xName, double x0, double y0, double w, double h, double xTop,
             double most, double xStep) {
    Box b{x0 + 58, x0 + w - 16, y0 + 28, y0 + h - 34, xTop, 0};
    const double yStep = tickStep(most);
    // Rounds the scale up to a whole step: a highest value of 12 has a step of 2.5 and gives 12.5.
    // When the highest value is 0 the scale is still one step, which keeps py from dividing by
    // zero.
    b.yTop = std::max(yStep, std::ceil(most / yStep) * yStep);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, (b.left + b.right) / 2, y0 + 18, title, 15, 0.5);
    cairo_set_line_width(cr, 1);
    // The small allowance keeps the top tick when repeated addition lands just above yTop.
    for (double v = 0; v <= b.yTop + 1e-9; v += yStep) {
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, b.left, b.py(v));
        cairo_line_to(cr, b.right, b.py(v));
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        text(cr, b.left - 6, b.py(v) + 4, tickText(v), 11, 1);
    }
    for (double d = 0; d <= xTop + 1e-9; d += xStep) {
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        text(cr, b.px(d), b.bottom + 15, tickText(d), 11, 0.5);
    }
    text(cr, (b.left + b.right) / 2, b.bottom + 30, xName, 11, 0.5);
    // The frame is drawn after the grid, so the pale lines do not cover it.
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
    cairo_stroke(cr);
    return b;
}

// A figure of every visit against days: the band from the lowest to the highest seed, the first seed's line.
void drawPanel(cairo_t* cr, const Panel& panel, const std::vector<Habit>& habits, double x0, double y0, double w,
               double h, double days) {
    // The highest figure is taken over every seed, not the first ones alone, because the band
    // reaches up to it and has to fit the box.
    double most = 0;
    for (const Habit& hb : habits)
        for (const PacingRun* r : hb.seeds)
            for (const PacingSample& s : r->samples) most = std::max(most, panel.value(s));
    // The labels thin out as the plot gets longer: one a day up to 10 days, every third day up to
    // 21, then one a week. A plot of 14 days is marked 0, 3, 6, 9 and 12.
    const Box b = drawAxes(cr, panel.title, "days", x0, y0, w, h, days, most, days <= 10 ? 1 : days <= 21 ? 3 : 7);
    for (const Habit& hb : habits) {
        const PacingRun& first = *hb.seeds.front();
        if (hb.seeds.size() > 1 && !first.samples.empty()) {
            const size_t n = first.samples.size();
            // The highest or lowest figure of visit i over the seeds, starting from the first
            // seed's. A seed with fewer visits is passed over for those it lacks.
            auto bound = [&](size_t i, bool high) {
                double v = panel.value(first.samples[i]);
                for (const PacingRun* r : hb.seeds)
                    if (i < r->samples.size()) v = high ? std::max(v, panel.value(r->samples[i])) : std::min(v, panel.value(r->samples[i]));
                return v;
            };
            cairo_set_source_rgba(cr, hb.colour.r, hb.colour.g, hb.colour.b, 0.22);
            // The outline runs forward along the highest figures and back along the lowest, so
            // closing it gives one shape to fill. A sample later than the last day is held at the
            // right edge.
            for (size_t i = 0; i < n; ++i) {
                const double x = b.px(std::min(first.samples[i].day, days)), y = b.py(bound(i, true));
                if (i == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            // The test lowers i before the body uses it, so the unsigned index runs from n - 1
            // down to 0 without wrapping.
            for (size_t i = n; i-- > 0;) cairo_line_to(cr, b.px(std::min(first.samples[i].day, days)), b.py(bound(i, false)));
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgb(cr, hb.colour.r, hb.colour.g, hb.colour.b);
        bool start = true;
        for (const PacingSample& s : first.samples) {
            const double x = b.px(std::min(s.day, days)), y = b.py(panel.value(s));
            if (start) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
            start = false;
        }
        cairo_stroke(cr);
    }
}

// Harvests an hour of open play at each tree level, pooled over the seeds.
void drawLevels(cairo_t* cr, const std::vector<Habit>& habits, double x0, double y0, double w, double h) {
    // Sums harvests and hours before dividing, so a seed counts by the time it played. With 10
    // harvests in 1 hour and 2 in 3 hours the rate is 12 / 4 = 3, where averaging the two rates
    // would give about 5.3.
    auto perHour = [](const Habit& hb, size_t level) -> std::optional<double> {
        double hours = 0, harvests = 0;
        for (const PacingRun* r : hb.seeds)
            if (level < r->levels.size()) {
                hours += r->levels[level].playedHours;
                harvests += r->levels[level].harvests;
            }
        if (hours <= 0) return std::nullopt;
        return harvests / hours;
    };
    double most = 0;
    // Starting at 2 makes the axis reach 1.5 even when no run has levels. Index 0 is not plotted:
    // with six entries the points are 1 to 5 and the axis ends at 5.5.
    size_t levels = 2;
    for (const Habit& hb : habits)
        for (const PacingRun* r : hb.seeds) {
            levels = std::max(levels, r->levels.size());
            for (size_t l = 1; l < r->levels.size(); ++l)
                if (auto v = perHour(hb, l)) most = std::max(most, *v);
        }
    const Box b = drawAxes(cr, "harvests an hour played, by level", "tree level", x0, y0, w, h, double(levels - 1) + 0.5,
                           most, 1);
    for (const Habit& hb : habits) {
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, hb.colour.r, hb.colour.g, hb.colour.b);
        bool start = true;
        for (size_t l = 1; l < levels; ++l) {
            const auto v = perHour(hb, l);
            // A level without played time has no rate and is skipped, so the line runs straight
            // from the level before it to the one after.
            if (!v) continue;
            if (start) cairo_move_to(cr, b.px(double(l)), b.py(*v));
            else cairo_line_to(cr, b.px(double(l)), b.py(*v));
            start = false;
        }
        cairo_stroke(cr);
    }
}

}  // namespace

bool writePacingPlot(const std::vector<PacingRun>& runs, const std::string& file, std::string& error) {
    const Panel panels[] = {
        {"tree level", [](const PacingSample& s) { return double(s.level); }},
        {"harvests a visit", [](const PacingSample& s) { return double(s.visitHarvests); }},
        {"syntheses a visit", [](const PacingSample& s) { return double(s.visitSyntheses); }},
        {"4-5 star harvests a visit", [](const PacingSample& s) { return double(s.visitRareHarvests); }},
        {"spirit orbs earned", [](const PacingSample& s) { return double(s.orbsEarned); }},
        {"creatures held", [](const PacingSample& s) { return double(s.held); }},
        {"encyclopedia %", [](const PacingSample& s) { return s.zukanPercent; }},
        {"spirits welcomed", [](const PacingSample& s) { return double(s.spirits); }},
    };
    // At least one day, so the x scale is not zero when there are no runs.
    double days = 1;
    for (const PacingRun& r : runs) days = std::max(days, double(r.days));
    if (!loadCairo(error)) {
        error = file + ": cannot be drawn: " + error;
        return false;
    }

    // A surface that cannot be created comes back as an inert object carrying an error, so the
    // drawing does nothing and the write below reports it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    const std::vector<Habit> habits = byHabit(runs);
    // The title takes the number of seeds from the first habit and speaks of a band only when
    // there is more than one.
    const size_t seeds = habits.empty() ? 0 : habits.front().seeds.size();
    text(cr, 20, 30, fmt::format("Pacing on the shipped tables, {} days{}", tickText(days),
                                 seeds > 1 ? fmt::format(", band over {} seeds", seeds) : std::string()), 20, 0);
    // The legend: one colour a habit, the same in every panel.
    double lx = kWidth - 20;
    // Laid out from the right edge inwards, last habit first, so that the names read in order from
    // the left. Each takes its name's width and 48 more, of which 30 hold the sample line and its
    // gap.
    for (size_t i = habits.size(); i-- > 0;) {
        const Colour c = habits[i].colour;
        const std::string& name = habits[i].seeds.front()->habit;
        cairo_set_font_size(cr, 15);
        cairo_text_extents_t e;
        cairo_text_extents(cr, name.c_str(), &e);
        lx -= e.x_advance;
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, lx, 30, name, 15, 0);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, lx - 30, 25);
        cairo_line_to(cr, lx - 6, 25);
        cairo_stroke(cr);
        lx -= 48;
    }
    const double w = double(kWidth) / kColumns, h = (kHeight - kTop) / kRows;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Cell 4 is column 1 of row 1, counting from 0, so it starts at x 400 and y 60 + 393.3.
        // With eight panels for nine cells, the last cell is left for the level chart.
        const double x = (i % kColumns) * w, y = kTop + (i / kColumns) * h;
        if (i < int(std::size(panels))) drawPanel(cr, panels[i], habits, x, y, w, h, days);
        else drawLevels(cr, habits, x, y, w, h);
    }
    cairo_destroy(cr);
    // The outcome is kept and looked at only after the clean-up, which has to run whether or not
    // the file was written.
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

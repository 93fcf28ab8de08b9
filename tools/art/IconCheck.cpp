// hollowmere_art --check-icons ART_DIR: the creature icons as the encyclopedia shows them (60 px) must
// each be told apart from every other, and the rare ones must read as black and white.
#include "IconCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "CreatureTable.h"

namespace art {

namespace {

// Width and height of the shrunk picture, so a readable icon always gives 60 x 60 = 3600 grey
// values and two icons can be compared value by value.
constexpr int kSide = 60;

// What the checks need of one icon. While `ok` is false, `grey` is empty and must not be compared.
struct Small {
    std::vector<double> grey;  // 0..255, composited on mid grey
    double saturated = 0;      // share of the creature's own pixels that are coloured
    bool ok = false;
};

// Reads one icon twice over: scaled down on grey for the comparison of pairs, and at full size for
// the share of colour. Both surfaces are released here; the caller keeps numbers only.
Small shrink(const std::string& path) {
    Small s;
    cairo_surface_t* src = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(src);
        return s;
    }
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(dst);
    // Painting the backdrop first makes empty areas equal in both icons of a pair, so they add
    // nothing to the difference, while a differing outline does.
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    cairo_scale(cr, double(kSide) / cairo_image_surface_get_width(src),
                double(kSide) / cairo_image_surface_get_height(src));
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source
    // surface.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dst);
    // Saturation is judged on the full-size picture's opaque pixels, away from the grey backdrop.
    cairo_surface_flush(src);
    int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    long own = 0, coloured = 0;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(src) +
                                                      y * cairo_image_surface_get_stride(src));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            int a = int(p >> 24);
            // Leaves out glows and soft edges. Channels are premultiplied by alpha, but that
            // scales them alike, so the ratio below is unaffected.
            if (a < 200) continue;
            int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
            int hi = std::max({r, g, b}), lo = std::min({r, g, b});
            ++own;
            // (200, 120, 110) gives 90 / 200 = 0.45 and counts; (200, 150, 140) gives 0.3 and does
            // not. The test on `hi` comes first: it drops near-blacks, whose ratio means little,
            // and prevents a division by zero.
            if (hi > 40 && double(hi - lo) / hi > 0.35) ++coloured;
        }
    }
    // A picture without opaque pixels counts as fully coloured, so an empty rare icon fails
    // instead of passing unnoticed.
    s.saturated = own ? double(coloured) / double(own) : 1.0;
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(dst) +
                                                      y * cairo_image_surface_get_stride(dst));
        for (int x = 0; x < kSide; ++x) {
            uint32_t p = row[x];
            s.grey.push_back(0.299 * (p >> 16 & 255) + 0.587 * (p >> 8 & 255) + 0.114 * (p & 255));
        }
    }
    cairo_surface_destroy(dst);
    cairo_surface_destroy(src);
    s.ok = true;
    return s;
}

}  // namespace

int checkIcons(const std::string& artDir, const CreatureTable& table) {
    std::array<Small, CreatureTable::kCount> icons;
    int problems = 0;
    for (int id = 1; id <= CreatureTable::kCount; ++id) {
        std::string path = fmt::format("{}/creatures/{}.png", artDir, id);
        icons[size_t(id - 1)] = shrink(path);
        if (!icons[size_t(id - 1)].ok) {
            fmt::print(stderr, "{}: cannot read it\n", path);
            ++problems;
        }
    }
    // Stop before comparing: an unreadable icon has no grey values to index.
    if (problems) return 1;
    double closest = 1e9;
    int ca = 0, cb = 0;
    for (int a = 0; a < CreatureTable::kCount; ++a) {
        // Starting at a + 1 visits each pair once: 48 * 47 / 2 = 1128 pairs.
        for (int b = a + 1; b < CreatureTable::kCount; ++b) {
            double sum = 0;
            for (size_t i = 0; i < icons[size_t(a)].grey.size(); ++i)
                sum += std::abs(icons[size_t(a)].grey[i] - icons[size_t(b)].grey[i]);
            // A mean over all pixels: if 360 of the 3600 differ by 100 and the rest are equal, d
            // is 10 and the pair is reported.
            double d = sum / double(icons[size_t(a)].grey.size());
            if (d < kMinIconDistance) {
                fmt::print(stderr, "creatures {} and {} differ by {:.1f} at {} px (at least {} wanted)\n", a + 1,
                           b + 1, d, kSide, kMinIconDistance);
                ++problems;
            }
            if (d < closest) closest = d, ca = a + 1, cb = b + 1;
        }
    }
    double mostColoured = 0;
    for (int id = 1; id <= CreatureTable::kCount; ++id) {
        if (table.at(id).grade != Grade::rare) continue;
        double s = icons[size_t(id - 1)].saturated;
        mostColoured = std::max(mostColoured, s);
        if (s > kMaxRareColoured) {
            fmt::print(stderr, "creature {} is rare but {:.0f}% of it is coloured (at most {:.0f}%)\n", id,
                       100 * s, 100 * kMaxRareColoured);
            ++problems;
        }
    }
    fmt::print("icons at {} px: closest pair {} and {} differ by {:.1f} (at least {}); rare icons at most "
               "{:.0f}% coloured (at most {:.0f}%)\n",
               kSide, ca, cb, closest, kMinIconDistance, 100 * mostColoured, 100 * kMaxRareColoured);
    return problems ? 1 : 0;
}

}  // namespace art

// hollowmere_art OUTDIR [CONTENT_DIR]: draws every picture of the game as PNG under OUTDIR. The creature
// icons take grade, family and rarity from CONTENT_DIR/tables/tentacles.csv (by default the source tree's
// content folder).
// hollowmere_art --same-pixels A.png B.png: exit 0 when both decode to identical pixels.
// hollowmere_art --check-icons ART_DIR [CONTENT_DIR]: the creature icons are told apart at 60 px, and the
// rare ones are black and white (IconCheck.h gives the bounds).
#include <fmt/core.h>

#include <cstring>
#include <string>

#include "IconCheck.h"
#include "Pictures.h"

namespace {

int samePixels(const char* a, const char* b) {
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a);
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b);
    int rc = 1;
    if (cairo_surface_status(sa) != CAIRO_STATUS_SUCCESS || cairo_surface_status(sb) != CAIRO_STATUS_SUCCESS) {
        fmt::print(stderr, "hollowmere_art: cannot read {} or {}\n", a, b);
        rc = 2;
    } else {
        int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
        bool same = w == cairo_image_surface_get_width(sb) && h == cairo_image_surface_get_height(sb);
        for (int y = 0; same && y < h; ++y) {
            const unsigned char* ra = cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa);
            const unsigned char* rb = cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb);
            same = std::memcmp(ra, rb, static_cast<size_t>(w) * 4) == 0;
        }
        rc = same ? 0 : 1;
    }
    cairo_surface_destroy(sa);
    cairo_surface_destroy(sb);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--same-pixels") return samePixels(argv[2], argv[3]);
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--check-icons") {
        std::string content = argc == 4 ? argv[3] : std::string(HOLLOWMERE_SOURCE_DIR) + "/content";
        art::CreatureTable creatures;
        std::string error;
        if (!creatures.load(content, error)) {
            fmt::print(stderr, "hollowmere_art: {}\n", error);
            return 1;
        }
        return art::checkIcons(argv[2], creatures);
    }
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "usage: hollowmere_art OUTDIR [CONTENT_DIR]\n       hollowmere_art --same-pixels A.png B.png\n"
                   "       hollowmere_art --check-icons ART_DIR [CONTENT_DIR]\n");
        return 2;
    }
    std::string content = argc == 3 ? argv[2] : std::string(HOLLOWMERE_SOURCE_DIR) + "/content";
    // Read the table before drawing anything, so a bad table leaves no half-drawn folder behind.
    art::CreatureTable creatures;
    std::string error;
    if (!creatures.load(content, error)) {
        fmt::print(stderr, "hollowmere_art: {}\n", error);
        return 1;
    }
    art::Output out(argv[1]);
    art::drawTrees(out);
    art::drawSeeds(out);
    art::drawCreatureIcons(out, creatures);
    art::drawUi(out);
    art::drawBackground(out);
    art::drawSpirits(out);
    art::drawStories(out);
    art::drawMap(out);
    art::drawIcon(out);
    fmt::print("hollowmere_art: {} pictures written to {}\n", out.written(), argv[1]);
    return out.failed() == 0 ? 0 : 1;
}

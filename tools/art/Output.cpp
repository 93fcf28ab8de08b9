/*
 * Saves a canvas as PNG below the root folder, creating missing folders on the way. Each call adds
 * to either the written or the failed count, so a caller may carry on after a failure and look at
 * the totals later.
 */
#include "Output.h"

#include <fmt/core.h>

#include <filesystem>

namespace art {

bool Output::write(const Canvas& canvas, const std::string& address) {
    std::filesystem::path path = std::filesystem::path(root_) / address;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    cairo_surface_flush(canvas.surface());
    cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), path.c_str());
    if (ec || status != CAIRO_STATUS_SUCCESS) {
        fmt::print(stderr, "hollowmere_art: cannot write {}: {}\n", path.string(),
                   ec ? ec.message() : cairo_status_to_string(status));
        ++failed_;
        return false;
    }
    ++written_;
    return true;
}

}  // namespace art

/*
 * Writes a share to a text file and logs the outcome; each share replaces the one before.
 */
#include "platform/services/LocalShareSheet.h"

#include <filesystem>
#include <fstream>

namespace hm {

void LocalShareSheet::share(const std::string& text, const std::string& link, const std::string& imagePath) {
    const std::filesystem::path path = folder_.path() / kFileName;
    std::ofstream out(path, std::ios::trunc | std::ios::binary);
    out << text << '\n' << link << '\n' << imagePath << '\n';
    // Closing flushes the buffer, so the check below also catches a write that fails late.
    out.close();
    if (!out) {
        log_.error("share: cannot write " + path.string());
        return;
    }
    log_.info("share: " + imagePath + " with its text in " + path.string());
}

}  // namespace hm

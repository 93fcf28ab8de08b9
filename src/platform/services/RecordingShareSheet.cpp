/*
 * Notes each share together with the picture's bytes as read at that moment, so a later change or
 * removal of the file does not alter the record.
 */
#include "platform/services/RecordingShareSheet.h"

#include <fstream>
#include <sstream>

namespace hm {

void RecordingShareSheet::share(const std::string& text, const std::string& link, const std::string& imagePath) {
    Share s{text, link, imagePath, std::filesystem::exists(imagePath), {}};
    if (s.imageExisted) {
        std::ifstream in(imagePath, std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        s.imageContents = body.str();
    }
    shares.push_back(std::move(s));
}

}  // namespace hm

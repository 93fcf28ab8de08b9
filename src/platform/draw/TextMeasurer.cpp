/*
 * Estimates text width from UTF-8: width() steps through the string with decodeUtf8, which moves
 * the index on, and adds an amount that isWideCharacter picks.
 */
#include "platform/draw/TextMeasurer.h"

namespace hm {

// i must be below s.size(), since the byte there is read before any check. E3 81 82 builds up as
// 3, 0xC1, then U+3042.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto n = static_cast<unsigned char>(s[i + size_t(k)]);
        // Only one byte is skipped, so the byte that broke the sequence is decoded afresh: E3 41
        // 42 gives U+FFFD, then A and B.
        if ((n >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += size_t(len);
    return c;
}

bool isWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// At 20 pixels one wide and one narrow character give 20 + 11 = 31, in bold 20 + 12 = 32.
float EstimatingTextMeasurer::width(std::string_view utf8, float pixelSize, bool bold) {
    float w = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        w += isWideCharacter(c) ? pixelSize : pixelSize * (bold ? 0.6f : 0.55f);
    }
    return w;
}

}  // namespace hm

/*
 * Turns colour text into four float channels: a leading # means hex digits, anything else is
 * looked up in a small table of names. Text that fits neither form gives nullopt, as does empty
 * text.
 */
#include "platform/basics/Color.h"

#include <string>

namespace hm {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        struct Named {
            const char* name;
            Color color;
        };
        static const Named names[] = {
            {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},        {"red", {1, 0, 0, 1}},
            {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
            {"orange", {1, 0.65f, 0, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        };
        // The match is exact, so "Red" or "red " is not found.
        for (auto& n : names)
            if (text == n.name) return n.color;
        return std::nullopt;
    }
    std::string_view h = text.substr(1);
    std::string digits;
    if (h.size() == 3 || h.size() == 4) {
        // The short form doubles each digit: #f80 becomes ff8800, so a single f reaches the full
        // 255.
        for (char c : h) digits += std::string(2, c);
    } else if (h.size() == 6 || h.size() == 8) {
        digits = h;
    } else {
        return std::nullopt;
    }
    // Three pairs leave the fourth channel untouched, which makes text without alpha opaque.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const int hi = hexDigit(digits[2 * i]), lo = hexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The pair 80 gives 8 * 16 + 0 = 128, about 0.502.
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

}  // namespace hm

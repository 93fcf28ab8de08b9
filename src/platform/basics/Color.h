// A colour with straight alpha, each channel 0..1.
#pragma once
#include <optional>
#include <string_view>

namespace hm {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    template <class F> void fields(F& f) {
        f("r", r, "red, 0 to 1");
        f("g", g, "green, 0 to 1");
        f("b", b, "blue, 0 to 1");
        f("a", a, "opacity, 0 to 1");
    }
    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a few names (white, black, red, green, blue, yellow, orange, grey).
    static std::optional<Color> parse(std::string_view text);
};

}  // namespace hm

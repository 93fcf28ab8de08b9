/*
 * Splits a marked-up string into plain text and the style spans that cover it, in one pass from
 * left to right. Each tag that is understood is taken out and changes the running style; whatever
 * is not understood stays in the text as written. Span bounds are byte offsets into the plain
 * text, not into the input.
 */
#include "platform/draw/RichTextMarkup.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace hm {

namespace {

// A decimal number at the start of v ("12", "1.5", "2e1"); the end of what was read, or v's start
// when there is none. (Not from_chars: the browser build's C++ library has no floating-point one.)
const char* readDecimal(std::string_view v, float& out) {
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers but "."
    // is not.
    size_t i = 0, digits = 0;
    auto run = [&] { while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i, ++digits; };
    run();
    if (i < v.size() && v[i] == '.') ++i, run();
    if (digits == 0) return v.data();
    // The exponent is taken only when a digit follows it: "2em" reads as 2 and leaves "em".
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        size_t j = i + 1;
        if (j < v.size() && (v[j] == '+' || v[j] == '-')) ++j;
        if (j < v.size() && std::isdigit(static_cast<unsigned char>(v[j]))) {
            i = j;
            while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) ++i;
        }
    }
    // strtof needs a terminating zero, which a view does not promise, hence the copy.
    out = std::strtof(std::string(v.substr(0, i)).c_str(), nullptr);
    return v.data() + i;
}

}  // namespace

StyledText parseRichText(std::string_view text, const TextStyle& base, bool markup, float sizeScale) {
    StyledText out;
    if (!markup) {
        out.plain = text;
        if (!text.empty()) out.spans.push_back({0, text.size(), base});
        return out;
    }
    // The base style stays at the bottom of both stacks and is never popped, so back() always has
    // a value.
    std::vector<Color> colors{base.color};
    std::vector<float> sizes{base.size};
    int bold = base.bold ? 1 : 0, italic = base.italic ? 1 : 0;
    auto current = [&] { return TextStyle{colors.back(), sizes.back(), bold > 0, italic > 0}; };
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const TextStyle st = current();
        const size_t at = out.plain.size();
        out.plain += piece;
        // Touching pieces of equal style share a span: "a<b></b>c" gives one span, 0 to 2.
        if (!out.spans.empty() && out.spans.back().style == st && out.spans.back().end == at)
            out.spans.back().end = out.plain.size();
        else
            out.spans.push_back({at, out.plain.size(), st});
    };
    auto unquote = [](std::string_view v) {
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        return v;
    };
    // Applies one tag; false when it is not a tag we read.
    auto apply = [&](std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "i") return ++italic, true;
        // A closing tag with nothing open is refused and shows as text; it cannot switch off a
        // bold base.
        if (tag == "/b") return bold > (base.bold ? 1 : 0) ? (--bold, true) : false;
        if (tag == "/i") return italic > (base.italic ? 1 : 0) ? (--italic, true) : false;
        if (tag == "/color") return colors.size() > 1 ? (colors.pop_back(), true) : false;
        if (tag == "/size") return sizes.size() > 1 ? (sizes.pop_back(), true) : false;
        if (tag.starts_with("color=")) {
            auto c = Color::parse(unquote(tag.substr(6)));
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view v = unquote(tag.substr(5));
            float n = 0;
            const char* p = readDecimal(v, n);
            if (p == v.data() || n <= 0) return false;
            // "size=120%" scales the current size.
            if (p != v.data() + v.size()) {
                if (std::string_view(p, size_t(v.data() + v.size() - p)) != "%") return false;
                // A percentage works on the size in force, without sizeScale: with a scale of 2,
                // "size=20" gives 40, and "size=50%" inside it 20.
                n = sizes.back() * n / 100;
            } else {
                n *= sizeScale;
            }
            sizes.push_back(n);
            return true;
        }
        return false;
    };
    size_t i = 0, textStart = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                const std::string_view before = text.substr(textStart, i - textStart);
                // Style changes take effect after the text before the tag is appended.
                append(before);
                // If the tag is refused, its "<" starts the next stretch of text. The scan moves
                // on by one character, so in "<<b>" the second "<" still opens a tag.
                textStart = i;
                if (apply(tag)) {
                    i = close + 1;
                    textStart = i;
                    continue;
                }
            }
        }
        ++i;
    }
    append(text.substr(textStart));
    return out;
}

}  // namespace hm

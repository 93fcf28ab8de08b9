#include "platform/draw/TextLayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

namespace hm {

std::string TextLine::text() const {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

namespace {

struct Piece {
    size_t begin, end;
    size_t span;
};

// The styled pieces of [begin, end).
std::vector<Piece> piecesOf(const StyledText& st, size_t begin, size_t end) {
    std::vector<Piece> out;
    for (size_t k = 0; k < st.spans.size(); ++k) {
        const auto& sp = st.spans[k];
        const size_t b = std::max(begin, sp.begin), e = std::min(end, sp.end);
        if (b < e) out.push_back({b, e, k});
    }
    return out;
}

float widthOf(const StyledText& st, size_t begin, size_t end, TextMeasurer& m) {
    float w = 0;
    for (auto& p : piecesOf(st, begin, end)) {
        const auto& s = st.spans[p.span].style;
        w += m.width(std::string_view(st.plain).substr(p.begin, p.end - p.begin), s.size, s.bold);
    }
    return w;
}

size_t nextCodePoint(std::string_view s, size_t i) {
    decodeUtf8(s, i);
    return i;
}

size_t previousCodePoint(std::string_view s, size_t i) {
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? i - 1 : 0;
}

// Whether the character at byte i may not begin a line in Japanese or Chinese: closing punctuation,
// marks that end a clause, small kana and the like.
bool startsNoLine(std::string_view s, size_t i) {
    static const std::u32string_view kNoStart =
        U"、。，．,.:;!?！？：；）)」』】〕〉》］｝}]”’ー～…‥・々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    if (i >= s.size()) return false;
    return kNoStart.find(decodeUtf8(s, i)) != std::u32string_view::npos;
}

}  // namespace

namespace {

TextBlock layoutAtSize(const TextLayoutInput& in, TextMeasurer& m);

}  // namespace

const char* lineBreakLocale(std::string_view language) {
    if (language == "ja") return "ja@lb=strict";
    if (language == "zh") return "zh@lb=strict";
    if (language == "en") return "en";
    return "root";
}

std::vector<size_t> lineBreaksFor(std::string_view utf8, std::string_view language) {
    std::vector<size_t> breaks = lineBreakOpportunities(utf8, lineBreakLocale(language));
    if (language != "en") return breaks;
    // Between words: after white space or a dash (— –), or beside a character of a script that has no
    // spaces between its words; never after a hyphen, a slash or inside a word.
    auto wide = [&](size_t at) {
        size_t i = at;
        return i < utf8.size() && decodeUtf8(utf8, i) >= 0x2E80;
    };
    auto startOfLast = [&](size_t end) {
        size_t b = end;
        while (b > 0 && (static_cast<unsigned char>(utf8[b - 1]) & 0xC0) == 0x80) --b;
        return b > 0 ? b - 1 : 0;
    };
    std::erase_if(breaks, [&](size_t b) {
        if (b >= utf8.size()) return false;
        const char before = utf8[b - 1];
        if (before == ' ' || before == '\t' || before == '\n') return false;
        const std::string_view last = utf8.substr(startOfLast(b), b - startOfLast(b));
        if (last == "\u2014" || last == "\u2013") return false;
        return !(wide(startOfLast(b)) || wide(b));
    });
    return breaks;
}

bool textFitsBox(const TextBlock& block, const Rect& box) {
    // Half a pixel either way for rounding.
    constexpr float kSlack = 0.5f;
    if (block.lines.empty()) return true;
    for (auto& line : block.lines)
        if (line.width > 0 && (line.x < box.x - kSlack || line.x + line.width > box.x + box.width + kSlack)) return false;
    const TextLine &first = block.lines.front(), &last = block.lines.back();
    const float top = first.y + first.height * 0.2f, bottom = last.y + last.height * 0.8f;
    return top >= box.y - kSlack && bottom <= box.y + box.height + kSlack;
}

TextBlock layoutText(const TextLayoutInput& in, TextMeasurer& m) {
    TextBlock full = layoutAtSize(in, m);
    if (in.fit != TextFit::Shrink || in.style.size <= 0 || textFitsBox(full, in.box)) return full;
    // The largest scale that fits, found by halving the range; the smallest allowed when none does.
    const float lowest = std::clamp(in.minSize / in.style.size, 0.01f, 1.0f);
    auto at = [&](float k) {
        TextLayoutInput scaled = in;
        scaled.style.size = in.style.size * k;
        scaled.sizeScale = in.sizeScale * k;
        return layoutAtSize(scaled, m);
    };
    TextBlock best = at(lowest);
    if (!textFitsBox(best, in.box)) return best;
    float lo = lowest, hi = 1;
    for (int i = 0; i < 10 && hi - lo > 0.005f; ++i) {
        const float mid = (lo + hi) / 2;
        TextBlock b = at(mid);
        if (textFitsBox(b, in.box)) {
            lo = mid;
            best = std::move(b);
        } else {
            hi = mid;
        }
    }
    return best;
}

namespace {

TextBlock layoutAtSize(const TextLayoutInput& in, TextMeasurer& m) {
    const StyledText st = parseRichText(in.text, in.style, in.markup, in.sizeScale);
    const std::string_view plain = st.plain;
    std::vector<size_t> defaultBreaks;
    const std::vector<size_t>* breaks = in.breaks;
    if (!breaks) {
        defaultBreaks = lineBreaksFor(plain, in.language);
        breaks = &defaultBreaks;
    }
    const float maxWidth = in.wrap ? in.box.width : 1e30f;

    // Each line as a byte range of the plain text.
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t paraStart = 0;
    while (paraStart <= plain.size()) {
        size_t paraEnd = plain.find('\n', paraStart);
        if (paraEnd == std::string_view::npos) paraEnd = plain.size();
        size_t lineStart = paraStart, lineEnd = paraStart;
        float lineWidth = 0;
        // Break opportunities inside this paragraph, then its end.
        std::vector<size_t> stops;
        for (size_t b : *breaks)
            if (b > paraStart && b < paraEnd) stops.push_back(b);
        stops.push_back(paraEnd);
        size_t segStart = paraStart;
        for (size_t stop : stops) {
            const float w = widthOf(st, segStart, stop, m);
            // The line as it would be drawn, measured whole: a sum of its pieces' widths misses the
            // kerning and rounding between them, and spaces where it wraps take no room.
            size_t drawnEnd = stop;
            while (drawnEnd > lineStart && plain[drawnEnd - 1] == ' ') --drawnEnd;
            const float drawn = lineEnd > lineStart ? widthOf(st, lineStart, drawnEnd, m) : 0;
            if (lineEnd > lineStart && std::max(lineWidth + w, drawn) > maxWidth) {
                ranges.push_back({lineStart, lineEnd});
                lineStart = lineEnd;
                lineWidth = 0;
            }
            if (lineEnd == lineStart && w > maxWidth) {
                // One unbreakable piece wider than the box: split it between characters.
                size_t at = segStart;
                float acc = 0;
                while (at < stop) {
                    const size_t next = nextCodePoint(plain, at);
                    const float cw = widthOf(st, at, next, m);
                    if (acc > 0 && acc + cw > maxWidth) {
                        // Closing marks and small kana start no line: the characters before them
                        // come down with them, unless that would leave the line empty.
                        size_t cut = at;
                        while (cut > lineStart && startsNoLine(plain, cut)) cut = previousCodePoint(plain, cut);
                        if (cut == lineStart) cut = at;
                        ranges.push_back({lineStart, cut});
                        lineStart = cut;
                        acc = widthOf(st, cut, at, m);
                    }
                    acc += cw;
                    at = next;
                }
                lineEnd = stop;
                lineWidth = acc;
            } else {
                lineEnd = stop;
                lineWidth += w;
            }
            segStart = stop;
        }
        ranges.push_back({lineStart, paraEnd});
        if (paraEnd == plain.size()) break;
        paraStart = paraEnd + 1;
    }

    TextBlock block;
    float total = 0;
    for (auto [b, e] : ranges) {
        TextLine line;
        float x = 0, height = m.lineHeight(in.style.size);
        bool any = false;
        for (auto& p : piecesOf(st, b, e)) {
            const auto& style = st.spans[p.span].style;
            TextRun run{std::string(plain.substr(p.begin, p.end - p.begin)), style, x, 0};
            run.width = m.width(run.text, style.size, style.bold);
            x += run.width;
            height = any ? std::max(height, m.lineHeight(style.size)) : m.lineHeight(style.size);
            any = true;
            line.runs.push_back(std::move(run));
        }
        // Spaces where a line wrapped take no room when lines are aligned.
        float trailing = 0;
        if (!line.runs.empty()) {
            const auto& last = line.runs.back();
            size_t n = last.text.size();
            while (n > 0 && last.text[n - 1] == ' ') --n;
            // Measured as the line's end is drawn: the run without its spaces, as the filling measured it.
            if (n < last.text.size())
                trailing = last.width - m.width(std::string_view(last.text).substr(0, n), last.style.size, last.style.bold);
        }
        line.width = x - trailing;
        line.height = height;
        total += height;
        block.lines.push_back(std::move(line));
    }
    const int col = int(in.alignment) % 3, row = int(in.alignment) / 3;
    float y = row == 0 ? in.box.y : row == 1 ? in.box.y + (in.box.height - total) / 2 : in.box.y + in.box.height - total;
    for (auto& line : block.lines) {
        line.x = col == 0 ? in.box.x : col == 1 ? in.box.x + (in.box.width - line.width) / 2 : in.box.x + in.box.width - line.width;
        line.y = y;
        y += line.height;
    }
    return block;
}

}  // namespace

}  // namespace hm

// Lays text out into lines inside a rectangle: where lines may break (ICU's line break rules, by
// locale), greedy filling to the width, alignment. The draw list carries the result to the front end.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/basics/Math.h"
#include "platform/draw/RichTextMarkup.h"
#include "platform/draw/TextComponent.h"
#include "platform/draw/TextMeasurer.h"

namespace hm {

// Byte offsets after which a line may end (never 0; the text's end included), by ICU's line break
// iterator for the locale: "ja@lb=strict" keeps 。、」ッー and the like off the start of a line.
std::vector<size_t> lineBreakOpportunities(std::string_view utf8, const char* locale);

// Where lines of a text in a language ("ja", "zh", "en") may break. Japanese: ICU's strict Japanese
// rules. Chinese: ICU's Chinese rules, which start no line with closing punctuation (，。、！？」）).
// English: between words only, after a space or a dash, never inside a word (ICU's rules would also
// break after a hyphen or a slash). Anything else: the root locale's rules.
std::vector<size_t> lineBreaksFor(std::string_view utf8, std::string_view language);
// The ICU locale each language's breaks are worked out with (the content bundle carries them for the
// browser, which has no ICU).
const char* lineBreakLocale(std::string_view language);

struct TextRun {
    std::string text;
    TextStyle style;  // size in pixels
    float x = 0, width = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    float x = 0, y = 0;  // top left, pixels, y down
    float width = 0, height = 0;
    std::string text() const;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextBlock {
    std::vector<TextLine> lines;
    friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

struct TextLayoutInput {
    std::string_view text;
    bool markup = false;
    TextStyle style;            // size in pixels
    Rect box;                   // pixels, x and y the top left, y down
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Break opportunities in the plain text; none: those of `language` (lineBreaksFor).
    const std::vector<size_t>* breaks = nullptr;
    std::string_view language;
    // Pixels per unit of a rich <size=N> tag.
    float sizeScale = 1;
    // Shrink: every size comes down in step, no lower than minSize pixels for the base size, until the
    // text fits the box.
    TextFit fit = TextFit::None;
    float minSize = 0;
};

TextBlock layoutText(const TextLayoutInput& in, TextMeasurer& measurer);

// Whether laid-out text stays inside its box: every line within the box's width, and the lines from
// the top of the first one's letters to the bottom of the last one's within its height. A line's
// height holds some room above and below the letters (a fifth of it each way is allowed to reach
// past the box), so a single line in a box of its own size fits.
bool textFitsBox(const TextBlock& block, const Rect& box);

}  // namespace hm

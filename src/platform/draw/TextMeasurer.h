// How wide a piece of text is. The front end measures with its fonts; without one, an estimate that
// treats wide (CJK) characters as one em and the rest as a little over half an em stands in.
#pragma once
#include <string_view>

namespace hm {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in pixels of UTF-8 text set at pixelSize.
    virtual float width(std::string_view utf8, float pixelSize, bool bold) = 0;
    // Distance from one line's top to the next's.
    virtual float lineHeight(float pixelSize) = 0;
};

class EstimatingTextMeasurer final : public TextMeasurer {
public:
    float width(std::string_view utf8, float pixelSize, bool bold) override;
    float lineHeight(float pixelSize) override { return pixelSize * 1.45f; }
};

// Decodes one code point at i (advancing i); malformed bytes read as U+FFFD, one byte each.
char32_t decodeUtf8(std::string_view s, size_t& i);
// East Asian wide and full-width characters.
bool isWideCharacter(char32_t c);

}  // namespace hm

// Reads rich text tags into plain text with styled spans: <b>, <i>, <color=#rrggbb|name>, <size=N>
// and their closing tags. A tag that is not one of these, or is malformed, stays in the text as written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/basics/Color.h"

namespace hm {

struct TextStyle {
    Color color;
    float size = 28;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledText {
    struct Span {
        size_t begin, end;  // byte offsets into plain
        TextStyle style;
    };
    std::string plain;
    std::vector<Span> spans;  // cover plain in order, without gaps
};

// With markup false the text is one span of the base style.
// Sizes given in tags are multiplied by sizeScale (interface units to pixels).
StyledText parseRichText(std::string_view text, const TextStyle& base, bool markup, float sizeScale = 1);

}  // namespace hm

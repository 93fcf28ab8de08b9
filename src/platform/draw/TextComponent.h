// What plain and rich text labels share: the text, its look and where it sits in the rectangle.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/basics/Color.h"
#include "platform/core/Component.h"

namespace hm {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline std::span<const char* const> hmEnumNames(TextAnchor) {
    static const char* const names[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                        "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    return names;
}

// How a label keeps its text inside its rectangle. None: the text is set at its size (wrapping or
// running on as `wrap` says). Shrink: the size comes down, as far as minFontSize, until the laid-out
// text (wrapped, when `wrap` is on) fits the rectangle.
enum class TextFit { None, Shrink };
inline std::span<const char* const> hmEnumNames(TextFit) {
    static const char* const names[] = {"None", "Shrink"};
    return names;
}

class TextComponent : public Component {
public:
    // Lets a reference take either kind of label.
    static constexpr const char* kClassName = "TextComponent";
    std::string text;
    // In interface units (the canvas's reference pixels).
    float fontSize = 28;
    Color color{0.1f, 0.1f, 0.1f, 1};
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Lines longer than the rectangle wrap; otherwise they run on.
    bool wrap = true;
    TextFit fit = TextFit::None;
    // In interface units; the smallest size Shrink may go to.
    float minFontSize = 10;
    bool raycastTarget = false;

    template <class F> void textFields(F& f) {
        f("text", text, "the text shown");
        f("fontSize", fontSize, "in interface units");
        f("color", color, "the text's colour");
        f("bold", bold, "heavy face");
        f("alignment", alignment, "where the lines sit in the rectangle");
        f("wrap", wrap, "long lines wrap; otherwise they run on");
        f("fit", fit, "None, or Shrink the text to fit its rectangle");
        f("minFontSize", minFontSize, "the smallest size Shrink may go to");
        f("raycastTarget", raycastTarget, "whether taps stop here");
    }

    void setText(std::string t) { text = std::move(t); }
    const std::string& getText() const { return text; }
    // Rich labels read <b>, <color=…> and <size=…> tags; plain ones show tags as written.
    virtual bool markup() const = 0;

    // Where lines may break, as byte offsets into the text, set by a line-breaking component for the
    // text it was given. Layout uses them while the text is still that text, and its own rules otherwise.
    void setBreakOpportunities(std::string forText, std::vector<size_t> offsets) {
        breaksFor_ = std::move(forText);
        breaks_ = std::move(offsets);
        hasBreaks_ = true;
    }
    const std::vector<size_t>* breakOpportunities() const {
        return hasBreaks_ && breaksFor_ == text ? &breaks_ : nullptr;
    }

private:
    std::string breaksFor_;
    std::vector<size_t> breaks_;
    bool hasBreaks_ = false;
};

}  // namespace hm

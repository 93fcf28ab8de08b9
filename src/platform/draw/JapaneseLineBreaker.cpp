#include "platform/draw/JapaneseLineBreaker.h"

#include "platform/draw/RichTextMarkup.h"
#include "platform/draw/TextLayout.h"

namespace hm {

void JapaneseLineBreaker::setText(const std::string& text) {
    auto* label = gameObject().getComponent<TextComponent>();
    if (!label) return;
    label->setText(text);
    if (hasLaidOut_ && laidOut_ == text && label->breakOpportunities()) return;
    // Breaks are offsets into what the label shows, so tags of a rich label are read first.
    const StyledText st = parseRichText(text, TextStyle{}, label->markup());
    label->setBreakOpportunities(text, lineBreakOpportunities(st.plain, locale.c_str()));
    laidOut_ = text;
    hasLaidOut_ = true;
}

}  // namespace hm

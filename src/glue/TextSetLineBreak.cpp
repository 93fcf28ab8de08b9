/*
 * Finds both components once in awake(), then copies the label's text to the breaker at each
 * update, doing nothing if either is missing.
 */
#include "glue/TextSetLineBreak.h"

#include "platform/core/GameObject.h"

namespace hm {

void TextSetLineBreak::awake() {
    text = gameObject().getComponent<Label>();
    lineBreaker = gameObject().getComponent<JapaneseLineBreaker>();
}

void TextSetLineBreak::UpdateText() {
    auto* label = text.get();
    auto* breaker = lineBreaker.get();
    if (!label || !breaker) return;
    str = label->text;
    breaker->setText(str);
}

}  // namespace hm

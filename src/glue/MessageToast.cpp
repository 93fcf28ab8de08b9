/*
 * Runs a countdown that say() starts and update() spends; the time left decides both whether the
 * box is active and how opaque the message is. start() must read the authored opacities before the
 * first fade scales them.
 */
#include "glue/MessageToast.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"

namespace hm {

void MessageToast::start() {
    if (RichText* label = Text.get()) textAlpha_ = label->color.a;
    if (GameObject* b = box.get())
        if (auto* image = b->getComponent<Image>()) backAlpha_ = image->color.a;
    if (left_ <= 0)
        if (GameObject* b = box.get()) b->setActive(false);
}

void MessageToast::say(const std::string& text) {
    if (RichText* label = Text.get()) label->setText(text);
    if (GameObject* b = box.get()) b->setActive(true);
    left_ = seconds;
    setAlpha(1);
}

void MessageToast::update() {
    if (left_ <= 0) return;
    // Real time: a message still goes away while scaled time is stopped.
    left_ -= engine().unscaledDeltaTime();
    if (left_ <= 0) {
        if (GameObject* b = box.get()) b->setActive(false);
        return;
    }
    // With a fade of 0.5 s, 2 s left gives 4, clamped to 1, and 0.25 s left gives 0.5.
    setAlpha(fadeSeconds > 0 ? std::clamp(float(left_) / fadeSeconds, 0.f, 1.f) : 1.f);
}

void MessageToast::setAlpha(float a) {
    if (RichText* label = Text.get()) label->color.a = a * textAlpha_;
    if (GameObject* b = box.get())
        if (auto* image = b->getComponent<Image>()) image->color.a = a * backAlpha_;
}

}  // namespace hm

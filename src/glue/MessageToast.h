// A short message over the screen ("The tree has grown!", "You found a new creature!") that shows for a
// few seconds and fades, then hides. A newer message replaces the one showing.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"

namespace hm {

class MessageToast : public Component {
    HM_CLASS(MessageToast)
public:
    Ref<RichText> Text;
    // Shown with the message (the label's backing), hidden after it.
    GameObjectRef box;
    float seconds = 2.5f;
    // The last part of `seconds` in which the message fades out.
    float fadeSeconds = 0.5f;

    template <class F> void fields(F& f) {
        f("Text", Text, "the label that shows the message");
        f("box", box, "shown with the message (the label's backing), hidden after it");
        f("seconds", seconds, "how long a message shows");
        f("fadeSeconds", fadeSeconds, "the last part of seconds in which it fades out");
    }

    void start() override;
    void update() override;
    void say(const std::string& text);
    bool showing() const { return left_ > 0; }

private:
    void setAlpha(float a);
    double left_ = 0;
    // The authored opacities, which the fade scales.
    float textAlpha_ = 1, backAlpha_ = 1;
};

}  // namespace hm

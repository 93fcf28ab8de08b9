// A button: a tap on its object calls its listeners while it is interactable. It is drawn by the image
// on its object, tinted (or given another sprite) for its normal, pressed and disabled looks.
#pragma once
#include "platform/basics/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Signal.h"
#include "platform/basics/Sprite.h"

namespace hm {

class Button : public Component {
    HM_CLASS(Button)
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Empty: the image keeps its own sprite in that look.
    Sprite pressedSprite;
    Sprite disabledSprite;
    template <class F> void fields(F& f) {
        f("interactable", interactable, "whether it takes presses");
        f("normalColor", normalColor, "the tint at rest");
        f("pressedColor", pressedColor, "the tint while held");
        f("disabledColor", disabledColor, "the tint when not interactable");
        f("pressedSprite", pressedSprite, "the picture while held (none: the image's own)");
        f("disabledSprite", disabledSprite, "the picture when not interactable");
    }

    // Not copied into clones: listeners belong to whoever subscribed on the original.
    RuntimeOnly<Signal<>> onClick;
    void onPointerClick() override {
        if (interactable) onClick.emit();
    }

    // Held down by a pointer: set by the pointer input between press and release.
    bool pressed() const { return pressed_.on; }
    void setPressed(bool on) { pressed_.on = on; }

    enum class Look { Normal, Pressed, Disabled };
    Look look() const { return !interactable ? Look::Disabled : pressed_.on ? Look::Pressed : Look::Normal; }
    Color tint() const {
        switch (look()) {
            case Look::Disabled: return disabledColor;
            case Look::Pressed: return pressedColor;
            default: return normalColor;
        }
    }
    // The sprite to show in place of the image's own, or an empty one.
    const Sprite& lookSprite() const {
        static const Sprite none;
        switch (look()) {
            case Look::Disabled: return disabledSprite;
            case Look::Pressed: return pressedSprite;
            default: return none;
        }
    }

private:
    struct Pressed {
        bool on = false;
    };
    RuntimeOnly<Pressed> pressed_;
};

}  // namespace hm

// Puts a sprite on an interface image, then goes on.
#pragma once
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/flow/Command.h"

namespace hm {

class FlowSetImage : public Command {
    HM_CLASS(FlowSetImage)
public:
    Ref<Image> image;
    Sprite sprite;
    template <class F> void fields(F& f) {
        f("image", image, "the interface image");
        f("sprite", sprite, "the picture it shows");
    }

    void onEnter() override {
        if (Image* i = image.get()) i->sprite = sprite;
        continueFlow();
    }
};

}  // namespace hm

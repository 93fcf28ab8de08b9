// Puts a sprite on an interface image, then goes on.
#pragma once
#include "platform/draw/Image.h"
#include "platform/core/Ref.h"
#include "platform/basics/Sprite.h"
#include "platform/graphs/flow/Command.h"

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

// Draws a sprite at its object's place in the world, seen through the main camera.
#pragma once
#include "platform/basics/Color.h"
#include "platform/core/Component.h"
#include "platform/basics/Sprite.h"

namespace hm {

class SpriteRenderer : public Component {
    HM_CLASS(SpriteRenderer)
public:
    Sprite sprite;
    Color color;
    // Higher orders draw over lower ones and take taps first.
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    // Whether a tap on the sprite's rectangle reaches its object.
    bool clickable = true;
    // Among pictures of the same order and depth, one lower on the screen stands in front (drawn later,
    // tapped first), as things lying on the ground do.
    bool depthByHeight = false;

    template <class F> void fields(F& f) {
        f("sprite", sprite, "the picture drawn at the object");
        f("color", color, "the tint");
        f("sortingOrder", sortingOrder, "higher orders draw over lower ones and take taps first");
        f("flipX", flipX, "mirror left to right");
        f("flipY", flipY, "mirror top to bottom");
        f("clickable", clickable, "whether a tap on the picture reaches its object");
        f("depthByHeight", depthByHeight, "among equals, the one lower on screen stands in front");
    }
};

}  // namespace hm

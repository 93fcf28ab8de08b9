// A list frame whose content slides under a dragging finger (or a turning wheel), glides on when let
// go while moving, and stops at the content's ends. Whatever lies under the frame is drawn and tapped
// only inside the frame's rectangle.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Math.h"

namespace hm {

class ScrollRect : public Component {
    HM_CLASS(ScrollRect)
public:
    // The child that moves: anchored at the frame's top left; its children are the list's entries.
    GameObjectRef content;
    bool horizontal = false;
    bool vertical = true;
    // Glide on after a drag that ends while moving.
    bool inertia = true;
    // The part of the gliding speed kept after one second.
    float decelerationRate = 0.135f;
    // Interface units one notch of a wheel moves the content.
    float wheelStep = 60;

    template <class F> void fields(F& f) {
        f("content", content, "the child that moves; its children are the entries");
        f("horizontal", horizontal, "drag sideways");
        f("vertical", vertical, "drag up and down");
        f("inertia", inertia, "glide on after a drag that ends while moving");
        f("decelerationRate", decelerationRate, "the part of the gliding speed kept after one second");
        f("wheelStep", wheelStep, "interface units one wheel notch moves");
    }

    void lateUpdate() override;

    // Pointer input, in interface units with y up (a finger moving up gives a positive y).
    void beginDrag();
    void drag(Vector2 delta);
    void endDrag();
    // Positive notches scroll towards the top of the content (the wheel turned away from the player).
    void wheel(float notches);

    // The draw list tells the frame what it laid out: the frame's size and the extent of the content
    // and its children, both in interface units.
    void measured(Vector2 viewSize, Vector2 contentSize);

    // How far the content has moved from its start: x to the left, y up, in interface units.
    Vector2 scrollOffset() const;
    Vector2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // The furthest the content can move on each axis (0 when it fits the frame).
    Vector2 maxOffset() const;

private:
    void moveBy(Vector2 delta);
    Vector2 view_, contentSize_;
    Vector2 velocity_, dragSinceFrame_;
    double stillFor_ = 0;  // seconds the dragging finger has not moved
    bool dragging_ = false;
};

}  // namespace hm

// A keyboard's way through the screen: Tab, Shift+Tab and the arrows move a focus between what a tap
// can reach on the front-most screen, Enter or Space taps the focused thing where it lies, through the
// same hit test as a finger. Built from the frame's draw list alone, so every screen has it without
// being written for it; a front end turns its keys into FocusKey and draws the ring this adds.
#pragma once
#include <memory>
#include <vector>

#include "platform/draw/DrawList.h"

namespace hm {

enum class FocusKey { Next, Previous, Left, Right, Up, Down, Activate };

class KeyboardFocus {
public:
    // Something a tap reaches: the place it takes up on the screen and a point where a tap lands on it.
    struct Target {
        GameObject* object = nullptr;
        Rect rect;
        Vector2 tapAt;
    };
    // What can be tapped in this frame, in reading order (rows top to bottom, each left to right). Only
    // what a tap can still reach counts, so an overlay's own buttons are all there is while it is up. A
    // tap area that is not a button and has buttons on it (an overlay's backdrop, a dialog's box) only
    // stops taps reaching what lies under it, and is left out.
    static std::vector<Target> targets(const DrawList& list);

    // Handles a key against the last frame; true when it did something (moved or tapped).
    bool press(FocusKey key, const DrawList& list, PointerInput& pointer);
    // Follows the focus into what now lies on top (an overlay that opened over it), and back to it when that
    // goes; then adds the ring around the focused thing to the list, drawn over everything.
    void update(DrawList& list);
    // A pointer was used: the ring goes until the next key.
    void clear();

    GameObject* focused() const { return focused_.lock().get(); }

    // The ring's pieces carry this in place of an object's path.
    static constexpr const char* kRingPath = "(keyboard focus)";

private:
    // Where the focused thing is this frame, if a tap still reaches it.
    bool refresh(const std::vector<Target>& now);
    void focus(const Target& t);
    // Keeps the focused thing in view of the screen that covers it: it comes back when that screen goes.
    void follow(const std::vector<Target>& now);

    std::weak_ptr<GameObject> focused_;
    Rect rect_;
    Vector2 tapAt_;
    // What was focused on the screens under the front one, the nearest last.
    std::vector<std::weak_ptr<GameObject>> under_;
};

}  // namespace hm

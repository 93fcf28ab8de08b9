#include "platform/input/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace hm {

Vector2 ScrollRect::maxOffset() const {
    return {std::max(0.0f, contentSize_.x - view_.x), std::max(0.0f, contentSize_.y - view_.y)};
}

Vector2 ScrollRect::scrollOffset() const {
    GameObject* c = content.get();
    if (!c) return {};
    return {-c->transform().anchoredPosition.x, c->transform().anchoredPosition.y};
}

void ScrollRect::moveBy(Vector2 delta) {
    GameObject* c = content.get();
    if (!c) return;
    Transform& t = c->transform();
    const Vector2 most = maxOffset();
    // Content moves with the finger: dragging up shows what lies further down.
    if (horizontal) {
        const float x = std::clamp(-t.anchoredPosition.x - delta.x, 0.0f, most.x);
        if (x == 0 || x == most.x) velocity_.x = 0;
        t.anchoredPosition.x = -x;
    }
    if (vertical) {
        const float y = std::clamp(t.anchoredPosition.y + delta.y, 0.0f, most.y);
        if (y == 0 || y == most.y) velocity_.y = 0;
        t.anchoredPosition.y = y;
    }
}

void ScrollRect::beginDrag() {
    dragging_ = true;
    velocity_ = {};
    dragSinceFrame_ = {};
    stillFor_ = 0;
}

void ScrollRect::drag(Vector2 delta) {
    if (!dragging_) beginDrag();
    dragSinceFrame_.x += delta.x;
    dragSinceFrame_.y += delta.y;
    moveBy(delta);
}

void ScrollRect::endDrag() {
    dragging_ = false;
    // A finger that rested before letting go leaves nothing to glide on.
    if (stillFor_ >= 0.05) velocity_ = {};
}

void ScrollRect::wheel(float notches) {
    velocity_ = {};
    moveBy({0, -notches * wheelStep});
}

void ScrollRect::measured(Vector2 viewSize, Vector2 contentSize) {
    view_ = viewSize;
    contentSize_ = contentSize;
    // A list that became shorter (or a frame that grew) keeps its content in reach.
    moveBy({0, 0});
}

void ScrollRect::lateUpdate() {
    const float dt = float(engine().unscaledDeltaTime());
    if (dt <= 0) return;
    if (dragging_) {
        // The finger's speed over the last frames, smoothed, so a flick carries on at its own pace.
        const Vector2 now{dragSinceFrame_.x / dt, dragSinceFrame_.y / dt};
        velocity_ = {velocity_.x + (now.x - velocity_.x) * 0.6f, velocity_.y + (now.y - velocity_.y) * 0.6f};
        stillFor_ = dragSinceFrame_.x == 0 && dragSinceFrame_.y == 0 ? stillFor_ + dt : 0;
        dragSinceFrame_ = {};
        return;
    }
    if (!inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
    moveBy({velocity_.x * dt, velocity_.y * dt});
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    velocity_ = {velocity_.x * keep, velocity_.y * keep};
    if (std::abs(velocity_.x) < 1) velocity_.x = 0;
    if (std::abs(velocity_.y) < 1) velocity_.y = 0;
}

}  // namespace hm

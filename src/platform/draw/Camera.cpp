/*
 * Converts between world units, viewport fractions and screen pixels, with y up in each. The pixel
 * rectangle gives the aspect, and that the half width; both directions use the same half extents,
 * so they undo each other in x and y.
 */
#include "platform/draw/Camera.h"

#include "platform/core/Engine.h"

namespace hm {

Camera* Camera::main(const Engine& engine) {
    for (Scene* s : engine.scenes()) {
        if (!s->isLoaded()) continue;
        for (auto& r : s->roots()) {
            Camera* found = nullptr;
            r->forEachInTree([&](GameObject& o) {
                if (found || !o.activeInHierarchy()) return;
                if (auto* c = o.getComponent<Camera>(); c && c->enabled() && c->isMain) found = c;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

Rect Camera::pixelRect() const {
    const auto& s = engine().screen();
    return {viewport.x * s.width, viewport.y * s.height, viewport.width * s.width, viewport.height * s.height};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rectangle without height counts as square instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::viewportToWorld(Vector2 v) const {
    const Vector3 c = gameObject().worldPosition();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x * 2 - 1) * halfW, c.y + (v.y * 2 - 1) * halfH, 0};
}

Vector2 Camera::worldToScreen(Vector3 w) const {
    const Vector3 c = gameObject().worldPosition();
    const Rect r = pixelRect();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // With size 5 and aspect 0.5, halfW is 2.5: a point 2.5 right of the centre gives vx (1 + 1) /
    // 2 = 1, the right edge.
    const float vx = ((w.x - c.x) / halfW + 1) / 2, vy = ((w.y - c.y) / halfH + 1) / 2;
    return {r.x + vx * r.width, r.y + vy * r.height};
}

Vector3 Camera::screenToWorld(Vector2 p) const {
    const Rect r = pixelRect();
    if (r.width <= 0 || r.height <= 0) return gameObject().worldPosition();
    return viewportToWorld({(p.x - r.x) / r.width, (p.y - r.y) / r.height});
}

}  // namespace hm

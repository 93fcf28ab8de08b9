#include "glue/TransformScreen.h"

#include <optional>
#include <vector>

#include "platform/draw/Camera.h"
#include "platform/draw/Canvas.h"
#include "platform/core/Engine.h"

namespace hm {

namespace {

// An object's own rectangle in its local units, and how a local point maps to screen pixels:
// screen = offset + scale * local.
struct Frame {
    float sx = 1, sy = 1, ox = 0, oy = 0;
    Rect local;
};

// The frame of a canvas root, as the draw list lays it out.
Frame canvasFrame(const Engine& engine, const Canvas& canvas) {
    const auto& screen = engine.screen();
    Rect area{0, 0, float(screen.width), float(screen.height)};
    if (canvas.renderMode == CanvasMode::ScreenSpaceCamera)
        if (Camera* camera = Camera::main(engine)) area = camera->pixelRect();
    const float s = canvas.scaleFactor(area.width, area.height);
    const float w = area.width / s, h = area.height / s;
    return {s, s, area.x + area.width / 2, area.y + area.height / 2, {-w / 2, -h / 2, w, h}};
}

// The child's pivot in the parent's local units.
Vector2 pivotInParent(const Transform& t, const Rect& parent) {
    if (!t.isRect) return {t.localPosition.x, t.localPosition.y};
    return {parent.x + (t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x) * parent.width + t.anchoredPosition.x,
            parent.y + (t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y) * parent.height + t.anchoredPosition.y};
}

Frame childFrame(const Frame& parent, const Transform& t) {
    const Vector2 p = pivotInParent(t, parent.local);
    Frame f{parent.sx * t.localScale.x, parent.sy * t.localScale.y, parent.ox + parent.sx * p.x, parent.oy + parent.sy * p.y, {}};
    if (t.isRect) {
        const Vector2 size{(t.anchorMax.x - t.anchorMin.x) * parent.local.width + t.sizeDelta.x,
                           (t.anchorMax.y - t.anchorMin.y) * parent.local.height + t.sizeDelta.y};
        f.local = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    } else {
        f.local = {parent.local.x - t.localPosition.x, parent.local.y - t.localPosition.y, parent.local.width,
                   parent.local.height};
    }
    return f;
}

// The frame of the element's parent, walking down from the outermost canvas above it.
std::optional<Frame> parentFrame(const Engine& engine, const GameObject& element) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = element.parent(); o; o = o->parent()) chain.insert(chain.begin(), o);
    std::optional<Frame> frame;
    for (const GameObject* o : chain) {
        if (frame) {
            frame = childFrame(*frame, o->transform());
        } else if (auto* canvas = o->getComponent<Canvas>(); canvas && canvas->enabled()) {
            frame = canvasFrame(engine, *canvas);
        }
    }
    return frame;
}

}  // namespace

bool placeOnScreen(GameObject& element, Vector2 point) {
    const auto frame = parentFrame(element.engine(), element);
    if (!frame || frame->sx == 0 || frame->sy == 0) return false;
    const Vector2 local{(point.x - frame->ox) / frame->sx, (point.y - frame->oy) / frame->sy};
    Transform& t = element.transform();
    if (t.isRect) {
        // anchoredPosition is the pivot's offset from where the anchors put it.
        Transform unmoved = t;
        unmoved.anchoredPosition = {0, 0};
        const Vector2 base = pivotInParent(unmoved, frame->local);
        t.anchoredPosition = {local.x - base.x, local.y - base.y};
    } else {
        t.localPosition.x = local.x;
        t.localPosition.y = local.y;
    }
    t.localPosition.z = 0;
    return true;
}

void TransformScreen::onStateBegin() {
    GameObject* target = sceneObjectParameter.value();
    GameObject* element = myRectTfm.get();
    Camera* camera = Camera::main(engine());
    if (!target || !element || !camera) return;
    placeOnScreen(*element, camera->worldToScreen(target->worldPosition()));
}

}  // namespace hm

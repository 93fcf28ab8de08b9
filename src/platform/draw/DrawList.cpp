/*
 * Turns the loaded scenes into a flat list of rectangles, sprites and texts in painting order, and
 * turns pointer events into clicks and scrolling by searching such a list. DrawListBuilder::build
 * adds the camera's background, the sorted world sprites and an effect's colour, then walks the
 * canvases through Builder::uiObject. Places are worked out with y up and flipped to y down for
 * items and tap areas. Tap areas are gathered in painting order and reversed at the end, so the
 * first match is the frontmost. PointerInput keeps the press between events.
 */
#include "platform/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/input/Button.h"
#include "platform/draw/Camera.h"
#include "platform/draw/CameraEffects.h"
#include "platform/draw/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/draw/Image.h"
#include "platform/input/ScrollRect.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteHologram.h"
#include "platform/draw/SpriteAddressLoader.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/TextComponent.h"

namespace hm {

// Relies on hitAreas running front to back, as build leaves them: the first live area under the
// pixel decides. An area whose object is gone is passed over, so what lies behind it answers.
GameObject* DrawList::hitTest(Vector2 pixel) const {
    for (auto& area : hitAreas) {
        if (!area.rect.contains(pixel)) continue;
        auto object = area.object.lock();
        if (!object) continue;
        // A tap on a button's picture or label belongs to the button.
        for (GameObject* o = object.get(); o; o = o->parent())
            if (o->getComponent<Button>()) return o;
        return object.get();
    }
    return nullptr;
}

// Starts from what a tap would hit and climbs its parents, so a tappable panel in front of a list,
// but not inside it, keeps the list from scrolling. Of nested lists the innermost enabled one
// wins.
const ScrollArea* DrawList::scrollAt(Vector2 pixel) const {
    GameObject* hit = hitTest(pixel);
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* scroll = o->getComponent<ScrollRect>(); scroll && scroll->enabled())
            for (auto& area : scrollAreas)
                if (area.object.lock().get() == o && area.rect.contains(pixel)) return &area;
    return nullptr;
}

std::vector<const DrawItem*> DrawList::itemsOf(const std::string& path) const {
    std::vector<const DrawItem*> out;
    for (auto& item : items)
        if (item.path == path) out.push_back(&item);
    return out;
}

namespace {
// Colours reach the screen as 8 bits a channel: a fade that moves less than a step draws the same pixels.
int step(float channel) { return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
bool sameOnScreen(const Color& a, const Color& b) {
    return step(a.r) == step(b.r) && step(a.g) == step(b.g) && step(a.b) == step(b.b) && step(a.a) == step(b.a);
}
}  // namespace

// Compares the fields that matter for the kind and leaves path out, so the same picture coming
// from another object counts as equal.
bool drawsTheSame(const DrawItem& a, const DrawItem& b) {
    if (a.kind != b.kind || a.rect != b.rect || !sameOnScreen(a.color, b.color) || a.clipped != b.clipped) return false;
    if (a.clipped && a.clip != b.clip) return false;
    switch (a.kind) {
        case DrawItem::Kind::Rect: return true;
        case DrawItem::Kind::Sprite:
            return a.sprite == b.sprite && a.uv == b.uv && a.flipX == b.flipX && a.flipY == b.flipY && a.rotation == b.rotation;
        case DrawItem::Kind::Text:
            // Layouts are kept between frames, so an unchanged text is most often the very same block.
            return a.text == b.text || (a.text && b.text && *a.text == *b.text);
    }
    return false;
}

bool DrawList::drawsTheSameAs(const DrawList& other) const {
    if (width != other.width || height != other.height || clearColor != other.clearColor || items.size() != other.items.size())
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (!drawsTheSame(items[i], other.items[i])) return false;
    return true;
}

namespace {

// A hologram on the object tints its picture; white when there is none.
Color hologramTint(const GameObject& o, double time) {
    auto* h = o.getComponent<SpriteHologram>();
    return h && h->enabled() ? h->colorAt(time) : Color::white();
}

// An object that woke during this frame's update (a scene loaded, a panel switched on for the first
// time) has not had its start yet, so its states have not begun and its labels are still unfilled. It is
// drawn from the next frame, whole: drawn now it would flash an empty panel for a frame.
bool awaitingStart(const GameObject& o) {
    // One enabled component still waiting is enough. uiObject and the canvas search then leave out
    // the object with its whole subtree, while the sprite pass tests each object by itself.
    for (const auto& c : o.components())
        if (c->runsInFrameLoop() && c->awoken() && !c->started() && c->enabled() && !c->destroyed()) return true;
    return false;
}

// Interface space to screen pixels (y up): p = offset + scale * local.
struct Affine {
    float sx = 1, sy = 1, ox = 0, oy = 0;
    // Places a child space, its offset and scale given in this space's units, inside this one.
    // Scale 2 and offset 100 with a child at 10 and scale 3 give offset 100 + 2 * 10 = 120 and
    // scale 6.
    Affine then(float tx, float ty, float kx, float ky) const {
        return {sx * kx, sy * ky, ox + sx * tx, oy + sy * ty};
    }
    // A negative scale turns the corners round; swapping them keeps the size positive. With ox 100
    // and sx -1, x 0 and width 20 run from 100 to 80 and come back as x 80, width 20.
    Rect apply(Rect r) const {
        float x0 = ox + sx * r.x, x1 = ox + sx * (r.x + r.width);
        float y0 = oy + sy * r.y, y1 = oy + sy * (r.y + r.height);
        if (x1 < x0) std::swap(x0, x1);
        if (y1 < y0) std::swap(y0, y1);
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

struct Builder {
    const Engine& engine;
    SpriteAddressLoader* sprites;
    std::function<std::shared_ptr<const TextBlock>(const TextLayoutInput&)> layout;
    std::string_view language;
    DrawList& out;
    std::vector<HitArea> uiHits;
    float screenH = 0;

    std::vector<ScrollArea> scrolls;
    // The frame of the scrolling list being walked, if any: what lies under it is cut to it.
    std::optional<Rect> clip;

    Rect toTopDown(Rect r) const { return {r.x, screenH - (r.y + r.height), r.width, r.height}; }

    static Rect intersect(Rect a, Rect b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // The order of calls is the painting order. The clip is copied, as it changes during the walk.
    void push(DrawItem item) {
        if (clip) {
            item.clipped = true;
            item.clip = *clip;
        }
        out.items.push_back(std::move(item));
    }
    // Cutting to the clip first keeps entries scrolled out of the frame from taking taps. The weak
    // reference leaves the object free to be destroyed while the list lives.
    void hit(Rect rect, GameObject& o) {
        if (clip) rect = intersect(rect, *clip);
        if (rect.width > 0 && rect.height > 0) uiHits.push_back({rect, o.weak_from_this()});
    }

    std::optional<Vector2> sizeOf(const std::string& address) {
        if (!sprites) return std::nullopt;
        return sprites->pixelSize(address);
    }

    // The part of the picture a sprite shows, in pixels and as fractions of the whole; a source
    // rectangle reaching past the picture's edges is cut to them.
    struct Part {
        Vector2 size;
        Rect uv{0, 0, 1, 1};
    };
    // Nothing comes back while the size is unknown or the source lies wholly outside the picture.
    // A source at x 150, 100 wide, in a picture 200 wide is cut to 50 pixels: uv.x 0.75, uv.width
    // 0.25.
    std::optional<Part> partOf(const Sprite& sprite) {
        auto size = sizeOf(sprite.address);
        if (!size || size->x <= 0 || size->y <= 0) return std::nullopt;
        if (!sprite.hasSource()) return Part{*size, {0, 0, 1, 1}};
        const float x0 = std::clamp(sprite.source.x, 0.0f, size->x), y0 = std::clamp(sprite.source.y, 0.0f, size->y);
        const float x1 = std::clamp(sprite.source.x + sprite.source.width, 0.0f, size->x);
        const float y1 = std::clamp(sprite.source.y + sprite.source.height, 0.0f, size->y);
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        return Part{{x1 - x0, y1 - y0}, {x0 / size->x, y0 / size->y, (x1 - x0) / size->x, (y1 - y0) / size->y}};
    }

    void spriteItem(const GameObject& o, const std::string& address, Rect rect, Rect uv, Color color) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.rect = rect;
        item.sprite = address;
        item.uv = uv;
        item.color = color;
        item.path = o.path();
        push(std::move(item));
    }
    void rectItem(const GameObject& o, Rect rect, Color color) {
        DrawItem item;
        item.kind = DrawItem::Kind::Rect;
        item.rect = rect;
        item.color = color;
        item.path = o.path();
        push(std::move(item));
    }

    // A picture (or a plain rectangle when there is none) filling rect, optionally in part.
    void picture(const GameObject& o, const Sprite& sprite, Rect rect, Color color, FillMethod fill, float amount,
                 bool preserveAspect) {
        Rect uv{0, 0, 1, 1};
        amount = std::clamp(amount, 0.0f, 1.0f);
        if (!sprite.empty()) {
            auto part = partOf(sprite);
            if (!part) return;
            uv = part->uv;
            if (preserveAspect) {
                const Vector2 size = part->size;
                // The smaller ratio lets the whole part fit: 50 × 50 in a 100 × 200 rectangle
                // gives k = 2, so 100 × 100, moved down by 50.
                const float k = std::min(rect.width / size.x, rect.height / size.y);
                const float w = size.x * k, h = size.y * k;
                rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
            }
        }
        // Fills cut the shown part, not the whole picture.
        if (fill == FillMethod::Horizontal) {
            rect.width *= amount;
            uv.width *= amount;
        } else if (fill == FillMethod::Vertical) {
            // y runs down here, so the top edge moves and the bottom stays: height 100 at amount
            // 0.25 starts 75 lower and is 25 high, with uv.y moved by the same share.
            rect.y += rect.height * (1 - amount);
            rect.height *= amount;
            uv.y += uv.height * (1 - amount);
            uv.height *= amount;
        }
        if (rect.width <= 0 || rect.height <= 0) return;
        if (sprite.empty())
            rectItem(o, rect, color);
        else
            spriteItem(o, sprite.address, rect, uv, color);
    }

    // local is the object's rectangle in its own units, y up, and map takes it to screen pixels.
    // Its own parts and tap area go in before its children, so children lie on top and, after the
    // reversal, are hit first.
    void uiObject(GameObject& o, Rect local, const Affine& map, float canvasScale) {
        if (awaitingStart(o)) return;
        const Rect rect = toTopDown(map.apply(local));
        auto* button = o.getComponent<Button>();
        bool hittable = button && button->enabled();
        if (auto* image = o.getComponent<Image>(); image && image->enabled()) {
            Sprite sprite = image->sprite;
            Color color = image->color;
            if (button && button->enabled()) {
                if (!button->lookSprite().empty()) sprite = button->lookSprite();
                color = color * button->tint();
            }
            color = color * hologramTint(o, engine.time());
            picture(o, sprite, rect, color, image->fillMethod, image->fillAmount, image->preserveAspect);
            hittable = hittable || image->raycastTarget;
        }
        if (auto* slider = o.getComponent<Slider>(); slider && slider->enabled()) {
            picture(o, slider->backgroundSprite, rect, slider->backgroundColor, FillMethod::None, 1, false);
            picture(o, slider->fillSprite, rect, slider->fillColor, FillMethod::Horizontal, slider->normalizedValue(), false);
            hittable = hittable || slider->raycastTarget;
        }
        if (auto* label = o.getComponent<TextComponent>(); label && label->enabled() && !label->text.empty()) {
            // Font sizes are interface units: scaled by the canvas and every scale above the label.
            const float k = std::abs(map.sy);
            TextLayoutInput in;
            in.text = label->text;
            in.markup = label->markup();
            in.style = TextStyle{label->color, label->fontSize * k, label->bold, false};
            in.box = rect;
            in.alignment = label->alignment;
            in.wrap = label->wrap;
            in.language = language;
            in.breaks = language == "zh" || language == "en" ? nullptr : label->breakOpportunities();
            // Rich sizes are in interface units too.
            in.sizeScale = k;
            in.fit = label->fit;
            in.minSize = label->minFontSize * k;
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.rect = rect;
            item.color = label->color;
            item.text = layout(in);
            item.path = o.path();
            push(std::move(item));
            hittable = hittable || label->raycastTarget;
        }
        if (hittable) hit(rect, o);
        // Saved here and put back after the children, so the frame cuts its own subtree and not
        // the siblings that follow.
        const std::optional<Rect> outerClip = clip;
        if (auto* scroll = o.getComponent<ScrollRect>(); scroll && scroll->enabled()) {
            const float unitPixels = std::abs(map.sy);
            // The frame itself takes presses between entries, so a drag can start anywhere in it.
            hit(rect, o);
            scrolls.push_back({clip ? intersect(rect, *clip) : rect, o.weak_from_this(), unitPixels});
            // A nested frame can narrow the clip but not widen it. It is set after the object's
            // own image and label, which the frame itself doesn't cut.
            clip = clip ? intersect(rect, *clip) : rect;
            scroll->measured({local.width, local.height}, contentExtent(scroll->content.get(), o, local));
        }
        for (size_t i = 0; i < o.children().size(); ++i) {
            GameObject& child = *o.children()[i];
            if (!child.activeSelf()) continue;
            const Transform& t = child.transform();
            Rect childLocal;
            Affine childMap;
            if (t.isRect) {
                // A stretch between the anchors plus a fixed part: in a parent 400 wide, anchors
                // 0.25 and 0.75 with sizeDelta -20 give 0.5 * 400 - 20 = 180.
                const Vector2 size{(t.anchorMax.x - t.anchorMin.x) * local.width + t.sizeDelta.x,
                                   (t.anchorMax.y - t.anchorMin.y) * local.height + t.sizeDelta.y};
                // The pivot's place in the parent: with local.x -200, width 400, the same anchors
                // and pivot 0.5, -200 + (0.25 + 0.5 * 0.5) * 400 = 0, the middle, before
                // anchoredPosition is added.
                const float px = local.x + (t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x) * local.width +
                                 t.anchoredPosition.x;
                const float py = local.y + (t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y) * local.height +
                                 t.anchoredPosition.y;
                childMap = map.then(px, py, t.localScale.x, t.localScale.y);
                childLocal = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
            } else {
                // An object without a rectangle of its own hands its parent's on. Taking
                // localPosition off again cancels the shift in childMap: -200 with a shift of 50
                // becomes -250, which at scale 1 lands on -200 again.
                childMap = map.then(t.localPosition.x, t.localPosition.y, t.localScale.x, t.localScale.y);
                childLocal = {local.x - t.localPosition.x, local.y - t.localPosition.y, local.width, local.height};
            }
            uiObject(child, childLocal, childMap, canvasScale);
        }
        clip = outerClip;
    }

    // The size of a list's content with its entries, in interface units, from the frame's top left
    // corner (where the content starts) to the far corner of the furthest entry.
    static Vector2 contentExtent(GameObject* content, GameObject& frame, Rect frameLocal) {
        if (!content || content->parent() != &frame || !content->transform().isRect) return {0, 0};
        const Transform& t = content->transform();
        const Vector2 size{(t.anchorMax.x - t.anchorMin.x) * frameLocal.width + t.sizeDelta.x,
                           (t.anchorMax.y - t.anchorMin.y) * frameLocal.height + t.sizeDelta.y};
        // The content's own rectangle from its top left corner, then every active entry in it.
        float right = size.x, bottom = size.y;
        for (auto& child : content->children()) {
            if (!child->activeSelf() || child->pendingDestroy() || !child->transform().isRect) continue;
            const Transform& c = child->transform();
            const Vector2 cs{(c.anchorMax.x - c.anchorMin.x) * size.x + c.sizeDelta.x,
                             (c.anchorMax.y - c.anchorMin.y) * size.y + c.sizeDelta.y};
            // Left and top edges of the entry, measured from the content's top left corner.
            const float left = c.anchorMin.x * size.x + c.anchoredPosition.x - c.pivot.x * cs.x;
            // y runs down from the top edge here. In a content 300 high, an entry 80 high with
            // anchors and pivot at the top (1) and anchoredPosition.y -100 has its top at 100 and
            // reaches down to 180.
            const float top = (1 - c.anchorMax.y) * size.y - c.anchoredPosition.y - (1 - c.pivot.y) * cs.y;
            right = std::max(right, left + cs.x);
            bottom = std::max(bottom, top + cs.y);
        }
        return {right, bottom};
    }
};

}  // namespace

// Looks for a block in this build's cache, then in the last build's, and lays out anew when
// neither has it. An unchanged text so keeps the same block, which drawsTheSame can settle by
// pointer. Whatever affects the layout has to be in the key, or a change to it would bring back an
// old block.
std::shared_ptr<const TextBlock> DrawListBuilder::layout(const TextLayoutInput& in) {
    std::string key;
    key.reserve(in.text.size() + 96);
    key += in.text;
    // Ends the text in the key. Without it, "Lv 1" at size 24 and "Lv 12" at size 4 would both
    // begin with "Lv 124".
    key += '\x1f';
    auto num = [&](float v) {
        key += std::to_string(v);
        key += ',';
    };
    num(in.style.size);
    num(in.style.color.r), num(in.style.color.g), num(in.style.color.b), num(in.style.color.a);
    num(in.box.x), num(in.box.y), num(in.box.width), num(in.box.height), num(in.sizeScale);
    key += char('0' + int(in.alignment));
    key += in.markup ? 'm' : 'p';
    key += in.wrap ? 'w' : 'n';
    key += in.style.bold ? 'b' : 'r';
    key += in.fit == TextFit::Shrink ? 's' : 'f';
    num(in.minSize);
    key += in.language;
    key += '\x1f';
    if (in.breaks)
        for (size_t b : *in.breaks) key += std::to_string(b) + ";";
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    std::shared_ptr<const TextBlock> block;
    if (auto it = previousLayouts_.find(key); it != previousLayouts_.end())
        block = it->second;
    else
        block = std::make_shared<TextBlock>(layoutText(in, measurer_));
    // Stored again even when it came from the old cache, or it would be gone by the next build.
    layouts_[key] = block;
    return block;
}

// Items are painted in the order they are added, so the world goes in before the interface. The
// builder writes into list by reference, so list has to stay in place until the work is done.
DrawList DrawListBuilder::build(const Engine& engine) {
    DrawList list;
    const auto& screen = engine.screen();
    list.width = screen.width;
    list.height = screen.height;
    Builder b{engine, sprites_, [this](const TextLayoutInput& in) { return layout(in); }, language_, list, {}, float(screen.height), {}, std::nullopt};

    Camera* camera = Camera::main(engine);
    std::vector<HitArea> worldHits;
    if (camera) {
        const Rect camRect = b.toTopDown(camera->pixelRect());
        DrawItem bg;
        bg.kind = DrawItem::Kind::Rect;
        bg.rect = camRect;
        bg.color = camera->backgroundColor;
        bg.path = camera->gameObject().path();
        list.items.push_back(bg);

        struct Entry {
            SpriteRenderer* renderer;
            float z;
            // How far down the screen a picture that stands by its height is; 0 for the others.
            float lowness;
            size_t order;
        };
        std::vector<Entry> entries;
        for (Scene* s : engine.scenes()) {
            if (!s->isLoaded()) continue;
            for (auto& root : s->roots())
                root->forEachInTree([&](GameObject& o) {
                    if (!o.activeInHierarchy() || awaitingStart(o)) return;
                    for (auto* r : o.getComponents<SpriteRenderer>())
                        if (r->enabled() && !r->sprite.empty()) {
                            const Vector3 p = o.worldPosition();
                            entries.push_back({r, p.z, r->depthByHeight ? -p.y : 0.0f, entries.size()});
                        }
                });
        }
        // Back to front: lower sorting orders first, then the farther (greater z), then the higher on the
        // screen of those that stand by their height, then scene order.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& c) {
            if (a.renderer->sortingOrder != c.renderer->sortingOrder) return a.renderer->sortingOrder < c.renderer->sortingOrder;
            if (a.z != c.z) return a.z > c.z;
            // At equal order and z, objects at y 3 and y 1 have lowness -3 and -1, so the one at 1
            // is painted later, over the other. Pictures that don't go by height count as standing
            // at y 0.
            return a.lowness < c.lowness;
        });
        // Taken after the background went in, so the shake below moves the pictures and leaves the
        // background filling the camera's rectangle.
        const size_t firstWorldItem = list.items.size();
        for (auto& e : entries) {
            SpriteRenderer& r = *e.renderer;
            GameObject& o = r.gameObject();
            auto part = b.partOf(r.sprite);
            if (!part) continue;
            const Vector3 scale = o.lossyScale();
            const float ppu = r.sprite.pixelsPerUnit > 0 ? r.sprite.pixelsPerUnit : 100;
            // The shown part sets the size, so a strip's frame stands (and takes taps) as one frame.
            const float w = part->size.x / ppu * std::abs(scale.x), h = part->size.y / ppu * std::abs(scale.y);
            const Vector3 p = o.worldPosition();
            const Vector3 lo{p.x - r.sprite.pivot.x * w, p.y - r.sprite.pivot.y * h, p.z};
            const Vector3 hi{lo.x + w, lo.y + h, p.z};
            const Vector2 a = camera->worldToScreen(lo), c = camera->worldToScreen(hi);
            const Rect rect = b.toTopDown({a.x, a.y, c.x - a.x, c.y - a.y});
            if (rect.width <= 0 || rect.height <= 0) continue;
            float rotation = 0;
            // Adds the turns of the object and its parents. The rectangle and the tap area stay
            // unturned; the angle travels in the item.
            for (const GameObject* q = &o; q; q = q->parent()) rotation += q->transform().rotation;
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.rect = rect;
            item.sprite = r.sprite.address;
            item.uv = part->uv;
            item.color = r.color * hologramTint(o, engine.time());
            // A negative scale mirrors too, so together with the flip flag it cancels out; the
            // size above has already dropped the sign.
            item.flipX = r.flipX != (scale.x < 0);
            item.flipY = r.flipY != (scale.y < 0);
            item.rotation = rotation;
            // Set by hand, since these items don't go through Builder::push: a camera with a part
            // of the screen mustn't paint outside it.
            item.clipped = true;
            item.clip = camRect;
            item.path = o.path();
            list.items.push_back(std::move(item));
            // Recorded before the effects below, so taps go by where the object is, not by where a
            // shake shows it.
            if (r.clickable) worldHits.push_back({rect, o.weak_from_this()});
        }
        // Camera effects shake the world's pictures and lay a colour over them; the interface stays put.
        // A shaken picture is enlarged about the camera's centre first, so no edge of the camera's
        // rectangle is left uncovered.
        if (auto* effects = engine.service<CameraEffects>()) {
            const CameraLook look = effects->look(engine.unscaledTime());
            const float cx = camRect.x + camRect.width / 2, cy = camRect.y + camRect.height / 2;
            for (size_t i = firstWorldItem; i < list.items.size(); ++i) {
                Rect& r = list.items[i].rect;
                // With zoom 1.1 and the centre at x 270, a picture from 170 to 270 becomes 160 to
                // 270. The clip is left as it was, so the enlarged picture is still cut at the
                // camera's edge.
                r = {cx + (r.x - cx) * look.zoom, cy + (r.y - cy) * look.zoom, r.width * look.zoom, r.height * look.zoom};
                r.x += look.offset.x * camRect.width;
                r.y -= look.offset.y * camRect.height;
            }
            if (look.overlay.a > 0) {
                DrawItem tint = bg;
                tint.color = look.overlay;
                list.items.push_back(tint);
            }
        }
    }

    // Interface trees, each under its outermost canvas, in sorting order.
    struct CanvasEntry {
        GameObject* object;
        Canvas* canvas;
    };
    std::vector<CanvasEntry> canvases;
    for (Scene* s : engine.scenes()) {
        if (!s->isLoaded()) continue;
        // Stops at the outermost enabled canvas: uiObject walks what is below, so a canvas inside
        // another is painted as a plain child and its sortingOrder isn't used. A disabled canvas
        // is searched through.
        std::function<void(GameObject&)> find = [&](GameObject& o) {
            if (!o.activeInHierarchy() || awaitingStart(o)) return;
            if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) {
                canvases.push_back({&o, c});
                return;
            }
            for (auto& child : o.children()) find(*child);
        };
        for (auto& root : s->roots()) find(*root);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasEntry& a, const CanvasEntry& c) { return a.canvas->sortingOrder < c.canvas->sortingOrder; });
    for (auto& entry : canvases) {
        Rect area{0, 0, float(screen.width), float(screen.height)};
        if (entry.canvas->renderMode == CanvasMode::ScreenSpaceCamera && camera) area = camera->pixelRect();
        if (entry.canvas->layOutOwnRect) {
            const Transform& t = entry.object->transform();
            const Rect screenRect{0, 0, float(screen.width), float(screen.height)};
            const Rect own{t.anchorMin.x * screenRect.width, t.anchorMin.y * screenRect.height,
                           (t.anchorMax.x - t.anchorMin.x) * screenRect.width, (t.anchorMax.y - t.anchorMin.y) * screenRect.height};
            area = Builder::intersect(Builder::intersect(area, screenRect), own);
            if (area.width <= 0 || area.height <= 0) continue;
        }
        const float s = entry.canvas->scaleFactor(area.width, area.height);
        // The interface's origin is the middle of the area. For 1080 × 1920 pixels and a 540 × 960
        // reference, s is 2, the origin lies at (540, 960), and the root runs from -270 to 270
        // across.
        const Affine map{s, s, area.x + area.width / 2, area.y + area.height / 2};
        const float w = area.width / s, h = area.height / s;
        b.uiObject(*entry.object, {-w / 2, -h / 2, w, h}, map, s);
    }

    // Reversed, so that the last painted comes first. World areas follow the interface's, because
    // the interface is painted over them.
    list.hitAreas.assign(b.uiHits.rbegin(), b.uiHits.rend());
    list.scrollAreas.assign(b.scrolls.rbegin(), b.scrolls.rend());
    list.hitAreas.insert(list.hitAreas.end(), worldHits.rbegin(), worldHits.rend());
    // Has to come after the last uiObject call. What this build used becomes the old cache, and
    // blocks it didn't use are let go; clear puts the moved-from map into a known empty state.
    previousLayouts_ = std::move(layouts_);
    layouts_.clear();
    return list;
}

// The shorter side decides: 1080 × 1920 gives 1080 / 50 = 21.6 pixels, and below 200 the minimum
// of 4 applies.
float PointerInput::dragThreshold(const DrawList& list) {
    return std::max(4.0f, float(std::min(list.width, list.height)) / 50);
}

// Ends the press without a click. endDrag is sent just when a drag was running, so dragging_ must
// be read before it is cleared.
void PointerInput::cancel() {
    if (auto old = pressed_.lock())
        if (auto* b = old->getComponent<Button>()) b->setPressed(false);
    pressed_.reset();
    if (auto o = scroll_.lock())
        if (auto* s = o->getComponent<ScrollRect>(); s && dragging_) s->endDrag();
    scroll_.reset();
    down_ = dragging_ = false;
}

void PointerInput::press(const DrawList& list, Vector2 pixel) {
    // A press with one still down (its release never came) lets that one go first.
    cancel();
    // Checked after cancel, so an old press is let go even while input is off.
    if (!engine_.inputEnabled()) return;
    down_ = true;
    pressAt_ = lastAt_ = pixel;
    if (const ScrollArea* area = list.scrollAt(pixel)) {
        scroll_ = area->object;
        scrollPixelsPerUnit_ = area->pixelsPerUnit > 0 ? area->pixelsPerUnit : 1;
    }
    GameObject* o = list.hitTest(pixel);
    if (!o) return;
    pressed_ = o->weak_from_this();
    if (auto* b = o->getComponent<Button>(); b && b->interactable) b->setPressed(true);
}

void PointerInput::move(const DrawList& list, Vector2 pixel) {
    if (!down_) return;
    if (!dragging_) {
        const float dx = pixel.x - pressAt_.x, dy = pixel.y - pressAt_.y;
        const float limit = dragThreshold(list);
        // Squares are compared to spare the root. lastAt_ stays at the press until the limit is
        // passed, so the first drag carries the whole distance and the list doesn't lag behind the
        // pointer.
        if (dx * dx + dy * dy <= limit * limit) return;
        // The press has become a drag: whatever was pressed lets go without a click.
        dragging_ = true;
        if (auto pressed = pressed_.lock())
            if (auto* b = pressed->getComponent<Button>()) b->setPressed(false);
        pressed_.reset();
        if (auto o = scroll_.lock())
            if (auto* s = o->getComponent<ScrollRect>()) s->beginDrag();
    }
    if (auto o = scroll_.lock())
        if (auto* s = o->getComponent<ScrollRect>())
            // Screen pixels run down; interface units run up.
            s->drag({(pixel.x - lastAt_.x) / scrollPixelsPerUnit_, -(pixel.y - lastAt_.y) / scrollPixelsPerUnit_});
    lastAt_ = pixel;
}

// Runs move first, so a jump past the limit that arrives with the release counts as a drag and not
// as a click.
bool PointerInput::release(const DrawList& list, Vector2 pixel) {
    move(list, pixel);
    const bool wasDragging = dragging_;
    down_ = dragging_ = false;
    if (auto o = scroll_.lock())
        if (auto* s = o->getComponent<ScrollRect>()) s->endDrag();
    scroll_.reset();
    auto pressed = pressed_.lock();
    pressed_.reset();
    if (!pressed || wasDragging) return false;
    if (auto* b = pressed->getComponent<Button>()) b->setPressed(false);
    GameObject* o = list.hitTest(pixel);
    // A click needs press and release on the same object; sliding off a button before letting go
    // gives none.
    if (o != pressed.get()) return false;
    return engine_.click(*o);
}

void PointerInput::wheel(const DrawList& list, Vector2 pixel, float notches) {
    if (!engine_.inputEnabled()) return;
    if (const ScrollArea* area = list.scrollAt(pixel))
        if (auto o = area->object.lock())
            if (auto* s = o->getComponent<ScrollRect>()) s->wheel(notches);
}

}  // namespace hm

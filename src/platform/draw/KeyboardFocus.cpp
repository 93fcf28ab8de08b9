#include "platform/draw/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/input/Button.h"
#include "platform/core/GameObject.h"

namespace hm {

namespace {

// The object a tap on this area belongs to, as the hit test counts it: a button above it takes it.
GameObject* ownerOf(GameObject* o) {
    for (GameObject* p = o; p; p = p->parent())
        if (p->getComponent<Button>()) return p;
    return o;
}

Rect unite(Rect a, Rect b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The place the focused thing takes up: every tap area that is its own.
Rect placeOf(const DrawList& list, const GameObject* object) {
    Rect out;
    for (const HitArea& area : list.hitAreas) {
        auto o = area.object.lock();
        if (o && ownerOf(o.get()) == object) out = unite(out, area.rect);
    }
    return out;
}

}  // namespace

std::vector<KeyboardFocus::Target> KeyboardFocus::targets(const DrawList& list) {
    struct Candidate {
        GameObject* object;
        size_t layer;  // its topmost tap area's place among the list's, 0 on top
        Rect rect;
        std::vector<Rect> areas;
        bool button;
    };
    std::vector<Candidate> found;
    std::map<GameObject*, size_t> index;
    for (size_t i = 0; i < list.hitAreas.size(); ++i) {
        auto o = list.hitAreas[i].object.lock();
        if (!o) continue;
        GameObject* owner = ownerOf(o.get());
        auto [it, fresh] = index.emplace(owner, found.size());
        if (fresh) {
            const Button* b = owner->getComponent<Button>();
            // A button that takes no presses is not somewhere to go.
            if (b && (!b->enabled() || !b->interactable)) {
                it->second = size_t(-1);
                continue;
            }
            found.push_back({owner, i, {}, {}, b != nullptr});
        }
        if (it->second == size_t(-1)) continue;
        Candidate& c = found[it->second];
        c.rect = unite(c.rect, list.hitAreas[i].rect);
        c.areas.push_back(list.hitAreas[i].rect);
    }
    // A point of each where a tap reaches it, the middle first; none when all of it is covered.
    static constexpr float kAcross[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
    std::vector<Target> reached;
    std::vector<const Candidate*> of;
    for (const Candidate& c : found) {
        bool hit = false;
        for (const Rect& r : c.areas) {
            for (float fy : kAcross) {
                for (float fx : kAcross) {
                    const Vector2 p{r.x + r.width * fx, r.y + r.height * fy};
                    if (list.hitTest(p) == c.object) {
                        reached.push_back({c.object, c.rect, p});
                        of.push_back(&c);
                        hit = true;
                        break;
                    }
                }
                if (hit) break;
            }
            if (hit) break;
        }
    }
    // A plain tap area with a button or a picture of the world lying on it, drawn above it, is a backdrop.
    std::vector<Target> out;
    for (size_t i = 0; i < reached.size(); ++i) {
        bool backdrop = false;
        if (!of[i]->button)
            for (size_t j = 0; j < reached.size() && !backdrop; ++j)
                backdrop = j != i && of[j]->layer < of[i]->layer && of[j]->button && reached[i].rect.contains(reached[j].tapAt);
        if (!backdrop) out.push_back(reached[i]);
    }
    // Reading order: by rows, a row being what starts above the middle of its first one; left to right in it.
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) { return middle(a.rect).y < middle(b.rect).y; });
    std::vector<Target> ordered;
    for (size_t start = 0; start < out.size();) {
        const Rect& first = out[start].rect;
        size_t end = start + 1;
        while (end < out.size() && out[end].rect.y < first.y + first.height / 2 + 0.5f) ++end;
        std::stable_sort(out.begin() + long(start), out.begin() + long(end),
                         [](const Target& a, const Target& b) { return middle(a.rect).x < middle(b.rect).x; });
        ordered.insert(ordered.end(), out.begin() + long(start), out.begin() + long(end));
        start = end;
    }
    return ordered;
}

bool KeyboardFocus::refresh(const std::vector<Target>& now) {
    auto f = focused_.lock();
    if (!f) return false;
    for (const Target& t : now)
        if (t.object == f.get()) {
            rect_ = t.rect;
            tapAt_ = t.tapAt;
            return true;
        }
    return false;
}

void KeyboardFocus::focus(const Target& t) {
    focused_ = t.object->weak_from_this();
    rect_ = t.rect;
    tapAt_ = t.tapAt;
}

void KeyboardFocus::follow(const std::vector<Target>& now) {
    auto f = focused_.lock();
    if (f && f->activeInHierarchy() && !f->pendingDestroy()) {
        // Still there, but something covers it: the focus goes to the screen on top, and comes back later.
        if (now.empty()) return;
        if (under_.empty() || under_.back().lock() != f) under_.push_back(f);
        focus(now.front());
        return;
    }
    // Gone (its screen closed): back to what was focused under it, if a tap reaches that again.
    focused_.reset();
    while (!under_.empty()) {
        auto back = under_.back().lock();
        if (!back || !back->activeInHierarchy() || back->pendingDestroy()) {
            under_.pop_back();
            continue;
        }
        for (const Target& t : now)
            if (t.object == back.get()) {
                under_.pop_back();
                focus(t);
                return;
            }
        break;
    }
    if (!now.empty()) focus(now.front());
}

bool KeyboardFocus::press(FocusKey key, const DrawList& list, PointerInput& pointer) {
    const std::vector<Target> now = targets(list);
    if (!refresh(now)) {
        if (key == FocusKey::Activate) return false;
        const bool hadFocus = !focused_.expired();
        follow(now);
        if (hadFocus || focused_.expired()) return !focused_.expired();
        // A first key: Shift+Tab, Left and Up start from the end.
        if (key == FocusKey::Previous || key == FocusKey::Left || key == FocusKey::Up) focus(now.back());
        return true;
    }
    if (key == FocusKey::Activate) return pointer.tap(list, tapAt_);
    size_t at = 0;
    while (now[at].object != focused_.lock().get()) ++at;
    if (key == FocusKey::Next || key == FocusKey::Previous) {
        const size_t n = now.size();
        focus(now[key == FocusKey::Next ? (at + 1) % n : (at + n - 1) % n]);
        return true;
    }
    // The nearest in the arrow's direction, what lies off its line counting twice its distance.
    const Vector2 dir = key == FocusKey::Left ? Vector2{-1, 0} : key == FocusKey::Right ? Vector2{1, 0}
                      : key == FocusKey::Up   ? Vector2{0, -1}
                                              : Vector2{0, 1};
    const Vector2 from = middle(now[at].rect);
    const Target* best = nullptr;
    float bestScore = 0;
    for (const Target& t : now) {
        if (t.object == now[at].object) continue;
        const Vector2 to = middle(t.rect);
        const float dx = to.x - from.x, dy = to.y - from.y;
        const float along = dx * dir.x + dy * dir.y, off = std::abs(dx * dir.y - dy * dir.x);
        if (along <= 0.5f) continue;
        const float score = along + 2 * off;
        if (!best || score < bestScore) {
            best = &t;
            bestScore = score;
        }
    }
    if (!best) return false;
    focus(*best);
    return true;
}

void KeyboardFocus::clear() {
    focused_.reset();
    under_.clear();
}

void KeyboardFocus::update(DrawList& list) {
    auto f = focused_.lock();
    if (!f && under_.empty()) return;
    // Most frames the focused thing is where it was: a tap there still reaches it.
    if (f && list.hitTest(tapAt_) == f.get()) {
        rect_ = placeOf(list, f.get());
    } else {
        const std::vector<Target> now = targets(list);
        if (!refresh(now)) follow(now);
        f = focused_.lock();
        if (!f || !refresh(now)) return;
    }
    // A light ring inside a dark one shows on light and dark screens alike.
    const float t = std::max(2.0f, std::round(float(std::min(list.width, list.height)) / 200));
    auto ring = [&](float out, Color color) {
        const Rect r{rect_.x - out, rect_.y - out, rect_.width + 2 * out, rect_.height + 2 * out};
        const Rect sides[] = {{r.x, r.y, r.width, t}, {r.x, r.y + r.height - t, r.width, t},
                              {r.x, r.y + t, t, r.height - 2 * t}, {r.x + r.width - t, r.y + t, t, r.height - 2 * t}};
        for (const Rect& side : sides) {
            DrawItem item;
            item.kind = DrawItem::Kind::Rect;
            item.rect = side;
            item.color = color;
            item.path = kRingPath;
            list.items.push_back(std::move(item));
        }
    };
    ring(2 * t, Color{0.08f, 0.06f, 0.16f, 0.9f});
    ring(t, Color{1.0f, 0.86f, 0.3f, 1.0f});
}

}  // namespace hm

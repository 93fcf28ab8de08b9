#include "platform/load/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/input/Button.h"
#include "platform/core/Engine.h"
#include "platform/draw/Image.h"
#include "platform/graphs/fsm/TapTransition.h"

namespace hm {

namespace {

// Half a pixel either way for rounding.
constexpr float kSlack = 0.5f;

std::string describe(const Rect& r) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} x {:.0f}", r.x, r.y, r.width, r.height);
}

std::set<const GameObject*> tapTargets(const Engine& engine) {
    std::set<const GameObject*> out;
    for (Scene* s : engine.scenes()) {
        if (!s->isLoaded()) continue;
        for (auto& root : s->roots())
            root->forEachInTree([&](GameObject& o) {
                if (!o.activeInHierarchy()) return;
                if (auto* b = o.getComponent<Button>(); b && b->enabled()) out.insert(&o);
                for (auto* t : o.getComponents<TapTransition>()) {
                    if (t->button) continue;
                    out.insert(t->target ? t->target.get() : &o);
                }
            });
    }
    return out;
}

struct Tappable {
    const GameObject* object;
    Rect rect;
    bool world;
    std::string path;
};

bool overlaps(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

}  // namespace

std::vector<LayoutProblem> checkDrawnLayout(const DrawList& list, const Engine& engine) {
    std::vector<LayoutProblem> problems;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Text || !item.text || textFitsBox(*item.text, item.rect)) continue;
        float widest = 0, height = 0;
        std::string text;
        for (auto& line : item.text->lines) {
            widest = std::max(widest, line.width);
            height += line.height;
            text += (text.empty() ? "" : " / ") + line.text();
        }
        if (text.size() > 60) text = text.substr(0, 57) + "...";
        problems.push_back({item.path, fmt::format("text leaves its box: \"{}\" takes {:.0f} x {:.0f} px in {:.0f} x {:.0f}",
                                                   text, widest, height, item.rect.width, item.rect.height)});
    }

    // Two labels side by side whose words run into each other: each may fit its own box while the
    // boxes overlap, and a longer word or number in one language meets its neighbour. Only labels of
    // one parent are compared (a row, a strip): a screen opened over another lies over its labels by
    // design. The room a line keeps above and below its letters is left out.
    struct Ink {
        std::string path, parent;
        std::vector<Rect> lines;
    };
    std::vector<Ink> inks;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Text || !item.text || item.color.a <= 0) continue;
        Ink ink{item.path, item.path.substr(0, item.path.rfind('/')), {}};
        for (const TextLine& line : item.text->lines)
            if (line.width > 0) ink.lines.push_back({line.x, line.y + line.height / 5, line.width, line.height * 3 / 5});
        if (!ink.lines.empty()) inks.push_back(std::move(ink));
    }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j) {
            const Ink &a = inks[i], &b = inks[j];
            if (a.parent != b.parent || a.path == b.path) continue;
            for (const Rect& la : a.lines)
                for (const Rect& lb : b.lines)
                    if (overlaps(la, lb)) {
                        problems.push_back({a.path, fmt::format("text {} runs into the text of {} at {}", describe(la),
                                                                b.path, describe(lb))});
                        goto nextPair;
                    }
        nextPair:;
        }

    // A picture slot (an image that keeps its picture's proportions) with no picture in it draws a plain
    // box of its tint: a white square where a creature or spirit should be.
    for (Scene* s : engine.scenes()) {
        if (!s->isLoaded()) continue;
        for (auto& root : s->roots())
            root->forEachInTree([&](GameObject& o) {
                if (!o.activeInHierarchy()) return;
                auto* image = o.getComponent<Image>();
                if (!image || !image->enabled() || !image->preserveAspect || !image->sprite.empty() || image->color.a <= 0)
                    return;
                for (const DrawItem* item : list.itemsOf(o.path()))
                    if (item->kind == DrawItem::Kind::Rect) {
                        problems.push_back({o.path(), fmt::format("picture slot {} shows no picture, only a blank box",
                                                                  describe(item->rect))});
                        break;
                    }
            });
    }

    const std::set<const GameObject*> targets = tapTargets(engine);
    std::vector<Tappable> tappables;
    // Areas that take taps for nothing (the backdrop of a screen opened over another), top first so far.
    std::vector<Rect> blockers;
    auto covers = [](const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    };
    for (const HitArea& area : list.hitAreas) {
        auto object = area.object.lock();
        if (!object) continue;
        // A tap on a button's picture or label belongs to the button.
        const GameObject* owner = object.get();
        for (const GameObject* o = owner; o; o = o->parent())
            if (o->getComponent<Button>()) {
                owner = o;
                break;
            }
        if (!targets.count(owner)) {
            blockers.push_back(area.rect);
            continue;
        }
        // Wholly under a blocker it cannot be reached, so it cannot be at fault.
        if (std::any_of(blockers.begin(), blockers.end(), [&](const Rect& b) { return covers(b, area.rect); })) continue;
        // A world hit (a seed) has no rectangle transform.
        tappables.push_back({owner, area.rect, !object->transform().isRect, owner->path()});
    }

    const auto& screen = engine.screen();
    const Rect safe{screen.safeArea.x, float(screen.height) - (screen.safeArea.y + screen.safeArea.height),
                    screen.safeArea.width, screen.safeArea.height};
    for (const Tappable& t : tappables)
        if (t.rect.x < safe.x - kSlack || t.rect.y < safe.y - kSlack ||
            t.rect.x + t.rect.width > safe.x + safe.width + kSlack ||
            t.rect.y + t.rect.height > safe.y + safe.height + kSlack)
            problems.push_back({t.path, fmt::format("tappable area {} lies outside the safe area {}", describe(t.rect),
                                                    describe(safe))});
    std::set<std::pair<const GameObject*, const GameObject*>> reported;
    for (size_t i = 0; i < tappables.size(); ++i)
        for (size_t j = i + 1; j < tappables.size(); ++j) {
            const Tappable &a = tappables[i], &b = tappables[j];
            if (a.object == b.object || (a.world && b.world) || !overlaps(a.rect, b.rect)) continue;
            if (!reported.insert({a.object, b.object}).second) continue;
            problems.push_back({a.path, fmt::format("tappable area {} overlaps {} at {}", describe(a.rect), b.path,
                                                    describe(b.rect))});
        }
    // A button drawn over by something that is none of its own parts (a bar placed over the world) is
    // hidden where it is still tapped: what is drawn after all of the button's own pictures and labels,
    // over a part of it, covers it.
    for (const Tappable& t : tappables) {
        if (t.world || !t.object->getComponent<Button>()) continue;
        const std::string own = t.path, inside = t.path + "/";
        size_t last = list.items.size();
        for (size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i].path == own || list.items[i].path.rfind(inside, 0) == 0) last = i;
        if (last == list.items.size()) continue;
        std::set<std::string> told;
        for (size_t i = last + 1; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            if (item.path == own || item.path.rfind(inside, 0) == 0 || item.color.a <= 0.05f) continue;
            if (item.kind == DrawItem::Kind::Text && (!item.text || item.text->lines.empty())) continue;
            const Rect& a = item.rect;
            const Rect& b = t.rect;
            const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (w <= kSlack || h <= kSlack) continue;
            // Something laid over the whole screen above it (a screen opened over another) is the blocker's
            // concern, not this one's.
            if (a.width >= float(screen.width) && a.height >= float(screen.height)) continue;
            if (!told.insert(item.path).second) continue;
            problems.push_back({t.path, fmt::format("button {} is drawn over by {} at {}", describe(t.rect), item.path,
                                                    describe(a))});
        }
    }
    return problems;
}

}  // namespace hm

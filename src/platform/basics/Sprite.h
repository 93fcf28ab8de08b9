// A picture by address: a path under content/art/ ("creatures/12.png"). Empty means no sprite.
// A source rectangle (pixels, x right and y down from the picture's top left) shows part of the
// picture, such as one frame of a strip; an empty one shows all of it.
#pragma once
#include <string>

#include "platform/basics/FieldKind.h"
#include "platform/basics/Math.h"

namespace hm {

struct Sprite {
    std::string address;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Rect source{};

    template <class F> void fields(F& f) {
        f("address", address, FieldKind::picture(), "the picture's path under content/art");
        f("pivot", pivot, "the point placed at the object, as fractions of the picture");
        f("pixelsPerUnit", pixelsPerUnit, "picture pixels per world unit");
        f("source", source, "the part of the picture shown, in pixels (empty: all)");
    }
    bool empty() const { return address.empty(); }
    bool hasSource() const { return source.width > 0 && source.height > 0; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.address == b.address && a.source == b.source;
    }
};

}  // namespace hm

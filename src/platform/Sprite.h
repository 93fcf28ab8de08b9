// A picture by address: a path under content/art/ ("creatures/12.png"). Empty means no sprite.
#pragma once
#include <string>

#include "platform/Math.h"

namespace hm {

struct Sprite {
    std::string address;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    template <class F> void fields(F& f) {
        f("address", address);
        f("pivot", pivot);
        f("pixelsPerUnit", pixelsPerUnit);
    }
    bool empty() const { return address.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.address == b.address; }
};

}  // namespace hm

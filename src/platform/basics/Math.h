// Small value types for positions and sizes.
#pragma once

namespace hm {

// Plain float types for points, sizes and placement, whose equality is exact, with no tolerance
// for rounding. Each type lists its members to a visitor through its fields template, giving a
// name and a meaning with each one. Transform is built from the vectors and nests their lists
// inside its own.
struct Vector2 {
    float x = 0, y = 0;
    template <class F> void fields(F& f) { f("x", x, "across"); f("y", y, "up"); }
    friend bool operator==(const Vector2&, const Vector2&) = default;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    template <class F> void fields(F& f) { f("x", x, "across"); f("y", y, "up"); f("z", z, "depth; higher is further away"); }
    friend bool operator==(const Vector3&, const Vector3&) = default;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    template <class F> void fields(F& f) { f("x", x, "across"); f("y", y, "up"); f("width", width, "the width"); f("height", height, "the height"); }
    friend bool operator==(const Rect&, const Rect&) = default;
    // The low edges are inside and the high edges outside, so rectangles that share an edge do not
    // both claim a point on it. With x 0 and width 10, 0 is in and 10 is out; a zero width or
    // height contains nothing.
    bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Position, scale and, for interface elements, the rectangle laid out against the parent's rectangle.
struct Transform {
    Vector3 localPosition;
    // Set to ones because Vector3 itself starts at zero, which as a factor would shrink the object
    // to nothing.
    Vector3 localScale{1, 1, 1};
    float rotation = 0;  // degrees about the view axis
    bool isRect = false;
    // Equal anchors span nothing, so by default sizeDelta is the whole size, 100 by 100. With
    // anchors at 0 and 1 across a parent 400 wide, a sizeDelta.x of -20 gives 380.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    template <class F> void fields(F& f) {
        f("position", localPosition, "the place relative to the parent");
        f("scale", localScale, "the size factor on each axis");
        f("rotation", rotation, "degrees about the view axis");
        f("rect", isRect, "placed by anchors in its parent's rectangle (interface objects)");
        f("anchorMin", anchorMin, "the lower left anchor, as fractions of the parent");
        f("anchorMax", anchorMax, "the upper right anchor, as fractions of the parent");
        f("pivot", pivot, "the point the object is placed by, as fractions of its own size");
        f("anchoredPosition", anchoredPosition, "the pivot's offset from the anchors");
        f("sizeDelta", sizeDelta, "the size beyond the anchors' span");
    }
};

}  // namespace hm

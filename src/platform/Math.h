// Small value types for positions and sizes.
#pragma once

namespace hm {

struct Vector2 {
    float x = 0, y = 0;
    // The visitor receives each member by reference with its name, so one listing can serve both
    // to read values out and to put them in.
    template <class F> void fields(F& f) { f("x", x); f("y", y); }
    // The comparison is exact, member by member and without tolerance; a vector that holds NaN
    // does not even equal itself.
    friend bool operator==(const Vector2&, const Vector2&) = default;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    template <class F> void fields(F& f) { f("x", x); f("y", y); f("z", z); }
    friend bool operator==(const Vector3&, const Vector3&) = default;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    template <class F> void fields(F& f) { f("x", x); f("y", y); f("width", width); f("height", height); }
    friend bool operator==(const Rect&, const Rect&) = default;
    // Left and top edges count as inside, right and bottom edges do not: with x = 0 and width =
    // 10, 0 is in and 10 is out. Rectangles that share an edge thus never both claim a point, and
    // zero width or height contains nothing.
    bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Position, scale and, for interface elements, the rectangle laid out against the parent's rectangle.
struct Transform {
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};
    float rotation = 0;  // degrees about the view axis
    bool isRect = false;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The visitor sees "position", "scale" and "rect" rather than the member names, so renaming a
    // member leaves these strings alone.
    template <class F> void fields(F& f) {
        f("position", localPosition);
        f("scale", localScale);
        f("rotation", rotation);
        f("rect", isRect);
        f("anchorMin", anchorMin);
        f("anchorMax", anchorMax);
        f("pivot", pivot);
        f("anchoredPosition", anchoredPosition);
        f("sizeDelta", sizeDelta);
    }
};

}  // namespace hm

// What one frame shows, as plain data: textured quads, rectangles and text runs in screen pixels (x
// right, y down from the top left), back to front, plus the tap areas front to back. The engine fills
// it without a display; a front end draws it. An object that has not yet had its start (it woke during
// the frame's update) shows from the next frame, with what its start and states put in it.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/basics/Color.h"
#include "platform/basics/Math.h"
#include "platform/draw/TextLayout.h"

namespace hm {

class Engine;
class GameObject;
class SpriteAddressLoader;
class TextMeasurer;

struct DrawItem {
    enum class Kind { Sprite, Rect, Text };
    Kind kind = Kind::Rect;
    Rect rect;                    // where it lands
    std::string sprite;           // Sprite: its address
    Rect uv{0, 0, 1, 1};          // Sprite: part of the picture (its source rectangle, cut by any fill), fractions with y down
    Color color;                  // tint, or the rectangle's colour
    bool flipX = false, flipY = false;
    float rotation = 0;           // degrees, counter-clockwise about the rectangle's centre
    bool clipped = false;         // world items stay inside the camera's rectangle
    Rect clip;
    std::shared_ptr<const TextBlock> text;  // Text: laid-out lines
    std::string path;             // the object that made it, for tests and diagnostics
};

// True when the two items put the same pixels on the screen: who made them does not count, and colours
// count as the 8 bits a channel that the screen shows.
bool drawsTheSame(const DrawItem& a, const DrawItem& b);

struct HitArea {
    Rect rect;
    std::weak_ptr<GameObject> object;
};

// A scrolling list's frame on the screen, with the screen pixels one interface unit takes there.
struct ScrollArea {
    Rect rect;
    std::weak_ptr<GameObject> object;
    float pixelsPerUnit = 1;
};

struct DrawList {
    int width = 0, height = 0;
    Color clearColor = Color::black();
    std::vector<DrawItem> items;
    std::vector<HitArea> hitAreas;  // topmost first
    std::vector<ScrollArea> scrollAreas;  // topmost first

    // The object a tap at this pixel reaches, or none.
    GameObject* hitTest(Vector2 pixel) const;
    // The scrolling list a press at this pixel would drag: the nearest one above the object it reaches.
    const ScrollArea* scrollAt(Vector2 pixel) const;
    // Items made by the object at this path, in drawing order (for tests).
    std::vector<const DrawItem*> itemsOf(const std::string& path) const;
    // True when drawing this list would put on the screen exactly what drawing the other did: same size,
    // background and items in the same order (tap areas and who made an item do not count), so a frame
    // that draws the same as the one on show need not be drawn or presented again.
    bool drawsTheSameAs(const DrawList& other) const;
};

// Walks the loaded scenes into a draw list. Keeps text layouts between frames.
class DrawListBuilder {
public:
    DrawListBuilder(SpriteAddressLoader* sprites, TextMeasurer& measurer) : sprites_(sprites), measurer_(measurer) {}
    DrawList build(const Engine& engine);
    // The language of the texts ("ja", "zh", "en"; empty: the root locale's rules): where their lines
    // may break. In Chinese and English a label's own break opportunities (worked out with Japanese
    // rules) give way to the language's.
    void setLanguage(std::string language) { language_ = std::move(language); }
    const std::string& language() const { return language_; }

private:
    std::shared_ptr<const TextBlock> layout(const TextLayoutInput& in);
    SpriteAddressLoader* sprites_;
    TextMeasurer& measurer_;
    std::string language_;
    std::map<std::string, std::shared_ptr<const TextBlock>> layouts_;
    std::map<std::string, std::shared_ptr<const TextBlock>> previousLayouts_;
};

// Taps and drags from a pointer: a press marks the button under it pressed, a release on the same
// object clicks it through the engine. A pointer that moves further than a small distance while down
// drags instead: the list under the press scrolls with it, and letting go clicks nothing.
class PointerInput {
public:
    explicit PointerInput(Engine& engine) : engine_(engine) {}
    void press(const DrawList& list, Vector2 pixel);
    void move(const DrawList& list, Vector2 pixel);
    // True when the release made a click.
    bool release(const DrawList& list, Vector2 pixel);
    // The pointer went away without a release (the browser took the touch, the window lost it): no
    // click, nothing left pressed, a drag ended where it stood.
    void cancel();
    // A wheel turned over this pixel: the list under it scrolls (positive notches: towards its top).
    void wheel(const DrawList& list, Vector2 pixel, float notches);
    bool dragging() const { return dragging_; }
    // How far, in pixels, a pointer may move while down and still tap: a fiftieth of the screen's
    // shorter side, so it is the same distance for the finger on every screen.
    static float dragThreshold(const DrawList& list);
    // A press and release at one point.
    bool tap(const DrawList& list, Vector2 pixel) {
        press(list, pixel);
        return release(list, pixel);
    }

private:
    Engine& engine_;
    std::weak_ptr<GameObject> pressed_;
    std::weak_ptr<GameObject> scroll_;
    float scrollPixelsPerUnit_ = 1;
    Vector2 pressAt_, lastAt_;
    bool down_ = false, dragging_ = false;
};

}  // namespace hm

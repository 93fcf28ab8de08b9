// The main camera: an orthographic 2D view centred on its object, orthographicSize world units from
// the centre to the top edge, fitted into a viewport rectangle of the screen (fractions 0..1).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Color.h"
#include "platform/basics/Math.h"

namespace hm {

class Camera : public Component {
    HM_CLASS(Camera)
public:
    float orthographicSize = 5;
    // x, y from the bottom left of the screen, as fractions; may reach outside 0..1.
    Rect viewport{0, 0, 1, 1};
    bool isMain = true;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    template <class F> void fields(F& f) {
        f("orthographicSize", orthographicSize, "half the height of the view, in world units");
        f("viewport", viewport, "the part of the screen drawn to, as fractions from the bottom left");
        f("isMain", isMain, "the camera the world is drawn and tapped through");
        f("backgroundColor", backgroundColor, "the colour behind everything");
    }

    // The first enabled main camera of the loaded scenes, or none.
    static Camera* main(const Engine& engine);

    // Pixels of the screen this camera draws into, x and y from the bottom left.
    Rect pixelRect() const;
    float aspect() const;
    // Viewport (0,0) is the bottom left of the camera's rectangle, (1,1) the top right.
    Vector3 viewportToWorld(Vector2 viewportPoint) const;
    // Screen point in pixels with y up from the bottom of the screen.
    Vector2 worldToScreen(Vector3 world) const;
    Vector3 screenToWorld(Vector2 screenPoint) const;
};

}  // namespace hm

// Moves an interface element over a scene object when its state begins: the object's world position,
// seen through the main camera, becomes the element's place on the screen.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class TransformScreen : public StateBehaviour {
    HM_CLASS(TransformScreen)
public:
    GameObjectParameterReference sceneObjectParameter;
    Ref<GameObject> myRectTfm;
    template <class F> void fields(F& f) {
        f("sceneObjectParameter", sceneObjectParameter, "the object in the world the element is put over");
        f("myRectTfm", myRectTfm, "the interface element moved");
    }

    void onStateBegin() override;
};

// Puts the element's pivot on a screen point (pixels, y up), under the layout the draw list uses.
// False, and nothing moves, when the element is not inside an active canvas.
bool placeOnScreen(GameObject& element, Vector2 screenPoint);

}  // namespace hm

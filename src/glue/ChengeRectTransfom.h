// Gives an interface rectangle a new size when its state begins.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ChengeRectTransfom : public StateBehaviour {
    HM_CLASS(ChengeRectTransfom)
public:
    Ref<GameObject> rectTransform;
    float width = 0;
    float height = 0;
    template <class F> void fields(F& f) {
        f("rectTransform", rectTransform, "the interface element resized");
        f("width", width, "its new width");
        f("height", height, "its new height");
    }

    void onStateBegin() override {
        if (GameObject* o = rectTransform.get()) o->transform().sizeDelta = {width, height};
    }
};

}  // namespace hm

// A further tree picture under the tree, at this component's own place, sized by level.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "tree/WoodSystem.h"

namespace hm {

class WoodEventImage : public Component {
    HM_CLASS(WoodEventImage)
public:
    GameObjectRef woods;
    Ref<ParameterContainer> imageParameterContainer;

    template <class F> void fields(F& f) {
        f("woods", woods, "the tree object; the picture is placed under it");
        f("imageParameterContainer", imageParameterContainer, "the container of tree pictures wood1, wood2, ...");
    }

    void start() override { SetWoodImage(); }
    void SetWoodImage();
    GameObject* choiceWoodImage();

private:
    Ref<WoodSystem> woodSystem;
    GameObjectRef transform;
};

}  // namespace hm

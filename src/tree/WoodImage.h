// The tree's picture for its level, and the level and hit-point display.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "platform/ParameterReference.h"
#include "platform/RichText.h"
#include "platform/Slider.h"
#include "tree/WoodSystem.h"
#include "state/ObjectParameters.h"

namespace hm {

class WoodImage : public Component {
    HM_CLASS(WoodImage)
public:
    GameObjectRef woods;
    Ref<RichText> LevelText;
    Ref<RichText> HpText;
    Ref<RichText> HpMaxText;
    Ref<Slider> HpSlider;
    Ref<ParameterContainer> objectParameterContainer;
    Ref<ParameterContainer> imageParameterContainer;
    ComponentParameterReference hologramParameter;

    template <class F> void fields(F& f) {
        f("woods", woods);
        f("LevelText", LevelText);
        f("HpText", HpText);
        f("HpMaxText", HpMaxText);
        f("HpSlider", HpSlider);
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::tree);
        f("imageParameterContainer", imageParameterContainer);
        f("hologramParameter", hologramParameter);
    }

    void start() override;

    // Places the picture of the current graphic and level under the tree.
    void SetWoodImage();
    void SetWoodUI();
    GameObject* choiceWoodImage();
    GameObject* GetWoodImage();

    // Where and how large the tree's picture stands at each level.
    struct Placement {
        float x, y, s;
    };
    static const Placement* placementFor(int level);
    Component* hologramEffect() const { return hologram.get(); }

private:
    Ref<WoodSystem> woodSystem;
    Ref<Component> hologram;
    GameObjectRef transform;
};

// The hologram effect on a picture or one of its parts: the first component of that class, or none.
Component* findHologram(GameObject& picture);

}  // namespace hm

// The tree's picture for its level, and the level and hit-point display.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/input/Slider.h"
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
        f("woods", woods, "the tree object; its picture is placed under it");
        f("LevelText", LevelText, "shows the tree level");
        f("HpText", HpText, "shows the tree's hit points (woodHP)");
        f("HpMaxText", HpMaxText, "shows / and the next-level value");
        f("HpSlider", HpSlider, "hit points against the next-level value");
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::tree,
          "the object container: WoodsLevel, woodHP, WoodNextValue");
        f("imageParameterContainer", imageParameterContainer, "the container of tree pictures wood1, wood2, ...");
        f("hologramParameter", hologramParameter, "receives the shown picture's hologram effect, for the scenes");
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

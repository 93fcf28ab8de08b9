// Carries out a tree level-up once the graph has raised the level.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "tree/WoodImage.h"
#include "tree/WoodSystem.h"
#include "tree/shokuManager.h"
#include "state/ObjectParameters.h"

namespace hm {

// Works in one pass as its state begins. WoodSystem publishes the new row before WoodNextValue is
// read back for the text, and the tree's old children are destroyed before WoodImage places the
// new picture.
class WoodLevelUP : public StateBehaviour {
    HM_CLASS(WoodLevelUP)
public:
    GameObjectRef woods;
    Ref<ParameterContainer> parameterContainer;
    Ref<RichText> WoodHPMAX;
    Ref<RichText> WoodLevel;

    template <class F> void fields(F& f) {
        f("woods", woods, "the tree object; its old pictures go, the new one is placed under it");
        f("parameterContainer", parameterContainer, ObjectParameters::tree,
          "the object container: woodHP cleared, WoodsLevel and WoodNextValue read");
        f("WoodHPMAX", WoodHPMAX, "shows / and the new next-level value");
        f("WoodLevel", WoodLevel, "shows the new level");
    }

    void onStateBegin() override;

private:
    // All three are looked up again at each state begin; one that is not found is null and its
    // step is skipped.
    Ref<WoodSystem> woodSystem;
    Ref<WoodImage> woodImage;
    // The hm:: is needed because the member has the same name as its class and hides it.
    Ref<hm::shokuManager> shokuManager;
};

}  // namespace hm

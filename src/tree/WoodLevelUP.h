// Carries out a tree level-up once the graph has raised the level.
#pragma once
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "platform/RichText.h"
#include "platform/fsm/StateBehaviour.h"
#include "tree/WoodImage.h"
#include "tree/WoodSystem.h"
#include "tree/shokuManager.h"
#include "state/ObjectParameters.h"

namespace hm {

class WoodLevelUP : public StateBehaviour {
    HM_CLASS(WoodLevelUP)
public:
    GameObjectRef woods;
    Ref<ParameterContainer> parameterContainer;
    Ref<RichText> WoodHPMAX;
    Ref<RichText> WoodLevel;

    template <class F> void fields(F& f) {
        f("woods", woods);
        f("parameterContainer", parameterContainer, ObjectParameters::tree);
        f("WoodHPMAX", WoodHPMAX);
        f("WoodLevel", WoodLevel);
    }

    void onStateBegin() override;

private:
    Ref<WoodSystem> woodSystem;
    Ref<WoodImage> woodImage;
    Ref<hm::shokuManager> shokuManager;
};

}  // namespace hm

#include "tree/WoodLevelUP.h"
#include "state/ObjectParameters.h"

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "tree/WoodImage.h"
#include "tree/WoodSystem.h"
#include "tree/shokuManager.h"

namespace hm {

void WoodLevelUP::onStateBegin() {
    GameObject* tree = woods.get();
    woodSystem = tree ? tree->getComponent<WoodSystem>() : nullptr;
    woodImage = tree ? tree->getComponent<WoodImage>() : nullptr;
    GameObject* spawner = engine().findWithTag("Seed");
    shokuManager = spawner ? spawner->getComponent<hm::shokuManager>() : nullptr;

    // The spawner first, then the published parameters: both follow the new level.
    if (shokuManager) shokuManager->GetWoodData();
    if (woodSystem) woodSystem->SetObjectParameter();
    int level = 0, next = 0;
    if (ParameterContainer* p = parameterContainer.get()) {
        p->setInt(ObjectParameters::woodHP, 0);
        p->tryGetInt(ObjectParameters::WoodsLevel, level);
        p->tryGetInt(ObjectParameters::WoodNextValue, next);
    }
    if (tree) {
        // Collected before the new picture is placed, so only what stood there before goes.
        std::vector<GameObject*> old;
        for (auto& child : tree->children()) old.push_back(child.get());
        for (GameObject* child : old) engine().destroy(*child);
    }
    if (woodImage) woodImage->SetWoodImage();
    if (WoodHPMAX) WoodHPMAX->setText("/" + std::to_string(next));
    if (WoodLevel) WoodLevel->setText(std::to_string(level));
}

}  // namespace hm

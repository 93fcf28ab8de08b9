// The spirit tree's level: answers the current level's row of the tree table and publishes part of it.
#pragma once
#include "data/MasterDataImporter.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ParameterContainer.h"
#include "platform/ParameterReference.h"
#include "state/ObjectParameters.h"

namespace hm {


class WoodSystem : public Component {
    HM_CLASS(WoodSystem)
public:
    GameObjectRef impoter;
    IntParameterReference intParameterReference;
    Ref<ParameterContainer> objectParameterContainer;

    template <class F> void fields(F& f) {
        f("impoter", impoter);
        f("intParameterReference", intParameterReference);
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::tree);
    }

    // Publishes the row of the level held at the tree's creation.
    void awake() override { SetObjectParameter(); }

    int GetWoodsLevel() const;
    int GetWoodsNextValue();
    int GetWoodsTap();
    int GetWoodsGraphic();
    int GetWoodsSeedsNumber();
    int GetWoodsTimeUnder();
    int GetWoodsTimeUpper();
    int GetWoodsRare();
    int GetWoodsRepawnTime();
    // Writes "WoodTap", "WoodNextValue", "WoodGraphic", "WoodTimeUnder", "WoodTimeUpper", "WoodRare".
    void SetObjectParameter();

private:
    // The current level's row, fetched afresh: the level may have changed since the last call.
    const woodsData* row();
    Ref<MasterDataImporter> script;
};

}  // namespace hm

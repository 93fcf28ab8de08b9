// The spirit tree's level: answers the current level's row of the tree table and publishes part of it.
#pragma once
#include "data/ImporterDefault.h"
#include "data/MasterDataImporter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "state/ObjectParameters.h"

namespace hm {


class WoodSystem : public Component {
    HM_CLASS(WoodSystem)
public:
    GameObjectRef impoter;
    IntParameterReference intParameterReference;
    Ref<ParameterContainer> objectParameterContainer;

    template <class F> void fields(F& f) {
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("intParameterReference", intParameterReference, "the tree level (WoodsLevel of the object container)");
        f("objectParameterContainer", objectParameterContainer, ObjectParameters::tree,
          "the object container, where the level's values are published");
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

/*
 * Turns the tree's current level into values from its table row. The getters of table values go
 * through row(), which finds the importer and asks it for the row of the level held by
 * intParameterReference. The level must therefore be raised before SetObjectParameter is called,
 * or the old level's values are published again. Shokusyu and Respawntime are not published, so a
 * caller takes them from their getters.
 */
#include "tree/WoodSystem.h"
#include "state/ObjectParameters.h"

#include "data/MasterDataImporter.h"

namespace hm {

const woodsData* WoodSystem::row() {
    script = MasterDataImporter::From(impoter);
    if (!script) return nullptr;
    return script->Getwoods(GetWoodsLevel());
}

int WoodSystem::GetWoodsLevel() const { return intParameterReference.value(); }

// A level without a row answers 0; the graphs never raise the level past the table.
int WoodSystem::GetWoodsNextValue() { auto* r = row(); return r ? r->Reishu() : 0; }
int WoodSystem::GetWoodsTap() { auto* r = row(); return r ? r->Tap() : 0; }
int WoodSystem::GetWoodsGraphic() { auto* r = row(); return r ? r->Graphic() : 0; }
int WoodSystem::GetWoodsSeedsNumber() { auto* r = row(); return r ? r->Shokusyu() : 0; }
int WoodSystem::GetWoodsTimeUnder() { auto* r = row(); return r ? r->Timeunder() : 0; }
int WoodSystem::GetWoodsTimeUpper() { auto* r = row(); return r ? r->Timeupper() : 0; }
int WoodSystem::GetWoodsRare() { auto* r = row(); return r ? r->Rare() : 0; }
int WoodSystem::GetWoodsRepawnTime() { auto* r = row(); return r ? r->Respawntime() : 0; }

void WoodSystem::SetObjectParameter() {
    const int tap = GetWoodsTap();
    const int reishu = GetWoodsNextValue();
    const int graphic = GetWoodsGraphic();
    const int timeunder = GetWoodsTimeUnder();
    const int timeupper = GetWoodsTimeUpper();
    const int rare = GetWoodsRare();
    ParameterContainer* p = objectParameterContainer.get();
    // With no container nothing is written. With no importer or no row, zeros replace the values
    // published before.
    if (!p) return;
    p->setInt(ObjectParameters::WoodTap, tap);
    p->setInt(ObjectParameters::WoodNextValue, reishu);
    p->setInt(ObjectParameters::WoodGraphic, graphic);
    p->setInt(ObjectParameters::WoodTimeUnder, timeunder);
    p->setInt(ObjectParameters::WoodTimeUpper, timeupper);
    p->setInt(ObjectParameters::WoodRare, rare);
}

}  // namespace hm

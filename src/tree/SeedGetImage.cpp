/*
 * Turns the seed's ItemID into a family name, and that name into a template picked by the stage
 * flags. The result goes into Image, where later states can read it.
 */
#include "tree/SeedGetImage.h"
#include "state/SeedParameters.h"

#include "data/InfoOfItem.h"
#include "data/TemplateOfTentacles.h"

namespace hm {

void SeedGetImage::onStateBegin() {
    hm::ParameterContainer* params = ParameterContainer.get();
    // Cleared first, so a missing parameter gives 0 and not the ID from an earlier run.
    ItemID = 0;
    if (params) params->tryGetInt(SeedParameters::ItemID, ItemID);
    InfoOfItem item;
    item.ItemID = ItemID;
    item.impoter = impoter;
    Type = item.ItemKind();
    TemplateOfTentacles templates;
    templates.typeName = Type;
    templates.sTemplateDataBase = sTemplateDataBase;
    // The last flag set wins; with none, the previous choice stands.
    if (Seed) ImageTemplate = templates.SeedTemplate();
    if (hana) ImageTemplate = templates.HanaTemplate();
    if (GlowUpAnime) ImageTemplate = templates.GlowupAnime();
    if (ChangeAnime) ImageTemplate = templates.ChangeAnime();
    if (GetAnime) ImageTemplate = templates.GetAnime();
    if (params) params->setObject(SeedParameters::Image, ImageTemplate.get());
}

}  // namespace hm

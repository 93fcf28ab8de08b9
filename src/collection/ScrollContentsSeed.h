// The creatures that can be fed to a seed: those held whose family combines with the seed's.
#pragma once

#include "data/ImporterDefault.h"
#include "data/SpritesList.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ScrollContentsSeed : public StateBehaviour {
    HM_CLASS(ScrollContentsSeed)
public:
    int Maxcon = 0;
    GameObjectRef conTemplate;
    // Shown alone when nothing can be fed.
    GameObjectRef NoItem;
    GameObjectRef parentcon;
    // The seed's creature id.
    IntParameterReference ItemIDParameter;
    // The held counts.
    Ref<hm::ParameterContainer> ParameterContainer;
    // Receives the first listed id, or 0 when none.
    IntParameterReference UIParameter;
    Ref<SpritesList> SpritesTentacleList;
    GameObjectRef impoter;
    // The picture each entry is cloned with: normally part of conTemplate.
    Ref<Image> targetimage;
    Ref<RichText> Textkind;
    int itemNumber = 0;
    hm::Sprite Itemicon;
    int SeedItemID = 0;
    int GetItemID = 0;

    template <class F> void fields(F& f) {
        f("Maxcon", Maxcon, FieldKind::pastLastId("tentacles"), "ids 1 to Maxcon - 1 are offered");
        f("conTemplate", conTemplate, "the entry cloned per creature that can be fed");
        f("NoItem", NoItem, "shown alone when nothing can be fed");
        f("parentcon", parentcon, "the list's content area; entries are its children");
        f("ItemIDParameter", ItemIDParameter, "the seed's creature id");
        f("ParameterContainer", ParameterContainer, "the held counts");
        f("UIParameter", UIParameter, "receives the first listed id, or 0 when none");
        f("SpritesTentacleList", SpritesTentacleList, "the creature pictures, by id");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the families");
        f("targetimage", targetimage, "the picture each entry is cloned with; normally part of conTemplate");
        f("Textkind", Textkind, "shows the seed's family");
        f("itemNumber", itemNumber, "working: the count of the id being tested");
        f("Itemicon", Itemicon, "working: the picture of the id being listed");
        f("SeedItemID", SeedItemID, "working: the seed's creature id");
        f("GetItemID", GetItemID, "working: the first id listed");
    }

    void onStateBegin() override;
};

}  // namespace hm

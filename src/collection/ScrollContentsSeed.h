// The creatures that can be fed to a seed: those held, of another family than the seed's.
#pragma once

#include "data/SpritesList.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParameterContainer.h"
#include "platform/ParameterReference.h"
#include "platform/RichText.h"
#include "platform/fsm/StateBehaviour.h"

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
        f("Maxcon", Maxcon);
        f("conTemplate", conTemplate);
        f("NoItem", NoItem);
        f("parentcon", parentcon);
        f("ItemIDParameter", ItemIDParameter);
        f("ParameterContainer", ParameterContainer);
        f("UIParameter", UIParameter);
        f("SpritesTentacleList", SpritesTentacleList);
        f("impoter", impoter);
        f("targetimage", targetimage);
        f("Textkind", Textkind);
        f("itemNumber", itemNumber);
        f("Itemicon", Itemicon);
        f("SeedItemID", SeedItemID);
        f("GetItemID", GetItemID);
    }

    void onStateBegin() override;
};

}  // namespace hm

// Copies the encyclopedia flags and the holdings into the global containers shared across scenes.
#pragma once
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// Takes the encyclopedia flags and the holdings from the two ordinary containers to their global
// counterparts when its state begins. The two limits set how far the numbered names are followed,
// so they have to grow with the creature and spirit tables.
class GlobalParamWrite : public StateBehaviour {
    HM_CLASS(GlobalParamWrite)
public:
    Ref<GlobalParameterContainer> ZukanGlobalParameterContainer;
    Ref<GlobalParameterContainer> ItemGlobalParameterContainer;
    Ref<ParameterContainer> ZukanParameterContainer;
    Ref<ParameterContainer> ItemParameterContainer;
    // The limits are exclusive: 49 covers Item1 to Item48, and 13 below covers Sprit1 to Sprit12.
    int ItemNum = 49;
    int spritNum = 13;

    template <class F> void fields(F& f) {
        f("ZukanGlobalParameterContainer", ZukanGlobalParameterContainer,
          "the run-wide copy of the encyclopedia flags (Item1.., Sprit1..)");
        f("ItemGlobalParameterContainer", ItemGlobalParameterContainer, "the run-wide copy of the holdings (Item1..)");
        f("ZukanParameterContainer", ZukanParameterContainer, "the zukan container");
        f("ItemParameterContainer", ItemParameterContainer, "the container of creature holdings (Item1..)");
        f("ItemNum", ItemNum, FieldKind::pastLastId("tentacles"), "one more than the highest creature id copied");
        f("spritNum", spritNum, FieldKind::pastLastId("Sprits"), "one more than the highest spirit id copied");
    }

    void onStateBegin() override;
};

}  // namespace hm

// Copies the encyclopedia flags and the holdings back from the global containers shared across scenes.
#pragma once
#include "platform/ParameterContainer.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

// The return leg of GlobalParamWrite: a value changed in the scene's containers since the last
// write is overwritten by the global one.
class GlobalParamRead : public StateBehaviour {
    HM_CLASS(GlobalParamRead)
public:
    Ref<GlobalParameterContainer> ZukanGlobalParameterContainer;
    Ref<GlobalParameterContainer> ItemGlobalParameterContainer;
    Ref<ParameterContainer> ZukanParameterContainer;
    Ref<ParameterContainer> ItemParameterContainer;
    // The bounds are exclusive: 49 copies Item1 to Item48, and 13 copies Sprit1 to Sprit12. Keep
    // both equal to those in GlobalParamWrite, or the two directions cover different names.
    int ItemNum = 49;
    int spritNum = 13;

    template <class F> void fields(F& f) {
        f("ZukanGlobalParameterContainer", ZukanGlobalParameterContainer);
        f("ItemGlobalParameterContainer", ItemGlobalParameterContainer);
        f("ZukanParameterContainer", ZukanParameterContainer);
        f("ItemParameterContainer", ItemParameterContainer);
        f("ItemNum", ItemNum);
        f("spritNum", spritNum);
    }

    void onStateBegin() override;
};

}  // namespace hm

// Resets all progress held in the five persisted containers (the save file follows at the next save).
#pragma once
#include "platform/params/ParameterContainer.h"

namespace hm {

// Holds references to the five containers and offers one call that resets them. The references can
// come from the loaded fields or be assigned in code, as resetHolderContainers does before it
// calls resetData().
class FormatData : public Component {
    HM_CLASS(FormatData)
public:
    // These five are public because FormatDataFlow copies them from the player-state holder; a
    // container added here must be added to that copy and to fields() as well.
    Ref<ParameterContainer> TentacleParameterContainer;
    Ref<ParameterContainer> StoryParameterContainer;
    Ref<ParameterContainer> SceneParameterContainer;
    Ref<ParameterContainer> ZukanParameterContainer;
    Ref<ParameterContainer> ObjectParameterContainer;

    template <class F> void fields(F& f) {
        f("TentacleParameterContainer", TentacleParameterContainer,
          "the tentacle container: holdings (Item1.., Sprit1..)");
        f("StoryParameterContainer", StoryParameterContainer, "the story container: story progress");
        f("SceneParameterContainer", SceneParameterContainer, "the scene container: scene flags such as LoadedSeed");
        f("ZukanParameterContainer", ZukanParameterContainer, "the zukan container: encyclopedia flags");
        f("ObjectParameterContainer", ObjectParameterContainer,
          "the object container: the main-screen values (WoodsLevel, Reisyu, ...)");
    }

    void resetData();

private:
    void resetButton() { resetData(); }
};

}  // namespace hm

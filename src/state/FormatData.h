// Resets all progress held in the five persisted containers (the save file follows at the next save).
#pragma once
#include "platform/ParameterContainer.h"

namespace hm {

class FormatData : public Component {
    HM_CLASS(FormatData)
public:
    Ref<ParameterContainer> TentacleParameterContainer;
    Ref<ParameterContainer> StoryParameterContainer;
    Ref<ParameterContainer> SceneParameterContainer;
    Ref<ParameterContainer> ZukanParameterContainer;
    Ref<ParameterContainer> ObjectParameterContainer;

    template <class F> void fields(F& f) {
        f("TentacleParameterContainer", TentacleParameterContainer);
        f("StoryParameterContainer", StoryParameterContainer);
        f("SceneParameterContainer", SceneParameterContainer);
        f("ZukanParameterContainer", ZukanParameterContainer);
        f("ObjectParameterContainer", ObjectParameterContainer);
    }

    void resetData();

private:
    void resetButton() { resetData(); }
};

}  // namespace hm

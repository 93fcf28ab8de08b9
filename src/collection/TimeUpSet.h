// A flowchart command that adds the newest chapter to the story memo: unlocks the first chapter not
// yet unlocked and registers the current story's spirit in the encyclopedia.
#pragma once
#include "data/ImporterDefault.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Command.h"
#include "state/StoryParameters.h"
#include "tree/MainValuesParameters.h"

namespace hm {

class TimeUpSet : public Command {
    HM_CLASS(TimeUpSet)
public:
    Ref<ParameterContainer> StoryParameterContainer;
    Ref<ParameterContainer> ZukanParameterContainer;
    Ref<ParameterContainer> ItemparameterContainer;
    GameObjectRef impoter;
    int end = 0;

    template <class F> void fields(F& f) {
        f("StoryParameterContainer", StoryParameterContainer, StoryParameters::memo,
          "the story container: Story1.. flags and StoryID");
        f("ZukanParameterContainer", ZukanParameterContainer, "the zukan container: Sprit1.. flags");
        f("ItemparameterContainer", ItemparameterContainer, MainValuesParameters::welcome,
          "receives SpritID and itemUI when a spirit is newly registered");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the story's spirit");
        f("end", end, "chapter flags Story1 to Story + end are scanned");
    }

    void onEnter() override;

private:
    bool StoryBool = false;
    bool ZukanBool = false;
};

}  // namespace hm

// Starts unloading a scene in the background, then goes on at once.
#pragma once
#include <string>

#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowSceneUnload : public Command {
    HM_CLASS(FlowSceneUnload)
public:
    std::string SceneName;
    template <class F> void fields(F& f) { f("SceneName", SceneName, FieldKind::scene(), "the scene unloaded; not waited for"); }

    void onEnter() override;
};

}  // namespace hm

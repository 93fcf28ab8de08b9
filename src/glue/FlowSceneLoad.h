// Loads a scene in place of the loaded ones (Single), then in addition to them (Add), then goes on.
// With both set the scene is loaded twice, the single load first.
#pragma once
#include <string>

#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowSceneLoad : public Command {
    HM_CLASS(FlowSceneLoad)
public:
    bool Single = false;
    bool Add = false;
    std::string SceneName;
    template <class F> void fields(F& f) {
        f("Single", Single, "load the scene in place of the loaded ones");
        f("Add", Add, "(then) load it beside the loaded ones");
        f("SceneName", SceneName, FieldKind::scene(), "the scene loaded");
    }

    void onEnter() override;
};

}  // namespace hm

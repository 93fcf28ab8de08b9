// As FlowSceneLoad, but the loads are started in the background and the command goes on at once.
#pragma once
#include <string>

#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowSceneLoadAsync : public Command {
    HM_CLASS(FlowSceneLoadAsync)
public:
    bool Single = false;
    bool Add = false;
    std::string SceneName;
    template <class F> void fields(F& f) {
        f("Single", Single, "start loading the scene in place of the loaded ones");
        f("Add", Add, "(then) start loading it beside the loaded ones");
        f("SceneName", SceneName, FieldKind::scene(), "the scene loaded; not waited for");
    }

    void onEnter() override;
};

}  // namespace hm

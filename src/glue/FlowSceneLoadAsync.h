// As FlowSceneLoad, but the loads are started in the background and the command goes on at once.
#pragma once
#include <string>

#include "platform/flow/Command.h"

namespace hm {

class FlowSceneLoadAsync : public Command {
    HM_CLASS(FlowSceneLoadAsync)
public:
    bool Single = false;
    bool Add = false;
    std::string SceneName;
    template <class F> void fields(F& f) {
        f("Single", Single);
        f("Add", Add);
        f("SceneName", SceneName);
    }

    void onEnter() override;
};

}  // namespace hm

#include "state/FormatDataFlow.h"

#include "platform/Engine.h"
#include "state/UserData.h"

namespace hm {

namespace {

UserData* findHolder(Engine& engine) {
    for (Scene* scene : engine.scenes())
        for (auto& root : scene->roots()) {
            UserData* found = nullptr;
            root->forEachInTree([&](GameObject& o) {
                if (!found) found = o.getComponent<UserData>();
            });
            if (found) return found;
        }
    return nullptr;
}

}  // namespace

void FormatDataFlow::onEnter() {
    // The command carries no container references of its own: the holder knows the five containers.
    if (UserData* holder = findHolder(engine())) {
        formatData.TentacleParameterContainer = holder->TentacleParameterContainer;
        formatData.StoryParameterContainer = holder->StoryParameterContainer;
        formatData.SceneParameterContainer = holder->SceneParameterContainer;
        formatData.ZukanParameterContainer = holder->ZukanParameterContainer;
        formatData.ObjectParameterContainer = holder->ObjectParameterContainer;
        formatData.resetData();
    }
    continueFlow();
}

}  // namespace hm

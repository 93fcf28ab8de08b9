/*
 * Finds the player-state holder in the scenes, borrows its container references and resets through
 * them.
 */
#include "state/FormatDataFlow.h"

#include "platform/core/Engine.h"
#include "state/UserData.h"

namespace hm {

UserData* findUserData(Engine& engine) {
    for (Scene* scene : engine.scenes())
        for (auto& root : scene->roots()) {
            UserData* found = nullptr;
            root->forEachInTree([&](GameObject& o) {
                // The first holder in scene and tree order wins, and inactive objects count too.
                if (!found) found = o.getComponent<UserData>();
            });
            if (found) return found;
        }
    return nullptr;
}

// All five references are replaced before the reset, so none is left from an earlier run.
void resetHolderContainers(FormatData& reset, const UserData& holder) {
    reset.TentacleParameterContainer = holder.TentacleParameterContainer;
    reset.StoryParameterContainer = holder.StoryParameterContainer;
    reset.SceneParameterContainer = holder.SceneParameterContainer;
    reset.ZukanParameterContainer = holder.ZukanParameterContainer;
    reset.ObjectParameterContainer = holder.ObjectParameterContainer;
    reset.resetData();
}

void FormatDataFlow::onEnter() {
    // The command carries no container references of its own: the holder knows the five containers.
    if (UserData* holder = findUserData(engine())) resetHolderContainers(formatData, *holder);
    continueFlow();
}

}  // namespace hm

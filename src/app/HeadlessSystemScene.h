// The system scene built in code: the five persisted containers and the player-state holder.
#pragma once
#include "platform/Scene.h"

namespace hm {

// Fills a new scene as content/scenes/system.yaml describes it. The scene is resident.
void buildSystemScene(Scene& scene);

}  // namespace hm

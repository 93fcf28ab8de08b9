/*
 * Puts the parameters of five containers back to 0 or false in place, leaving the parameters
 * themselves there. The one exception is the scene flag LoadedSeed, which ends up true.
 */
#include "state/FormatData.h"

namespace hm {

void FormatData::resetData() {
    ParameterContainer* containers[] = {TentacleParameterContainer.get(), StoryParameterContainer.get(),
                                        SceneParameterContainer.get(), ZukanParameterContainer.get(),
                                        ObjectParameterContainer.get()};
    size_t counts[5];
    // An unset container counts as 0 parameters, so the inner loop never reaches its null pointer.
    for (size_t i = 0; i < 5; ++i) counts[i] = containers[i] ? containers[i]->parameterCount() : 0;
    for (size_t i = 0; i < 5; ++i) {
        ParameterContainer* c = containers[i];
        // Index 2 is the scene container's place in the array above; reordering that array must
        // move this number too.
        const bool sceneFlags = i == 2;
        for (size_t k = 0; k < counts[i]; ++k) {
            const std::string name = c->parameterAt(k).name;
            // The saved seeds were the old game's: keep the spawner from bringing them back this run.
            if (sceneFlags && name == "LoadedSeed") {
                c->setBool(name, true);
                continue;
            }
            if (c->isType(name, ParameterType::Int))
                c->setInt(name, 0);
            else
                c->setBool(name, false);
        }
    }
}

}  // namespace hm

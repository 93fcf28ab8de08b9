#include "state/SaveLayout.h"

#include "platform/SaveStore.h"
#include "state/ListOfParameterMainObject.h"
#include "state/ListOfParameterScene.h"
#include "state/ListOfParameterStory.h"
#include "state/ListOfParameterTentacle.h"
#include "state/ListOfParameterZukan.h"
#include "state/ListOfSceneObjectSeed.h"
#include "state/ListOfShokuMemory.h"

namespace hm {

void declareSaveLayout(SaveStore& store) {
    store.declareList<ParameterTentaclesData>(SaveKeys::TentaclesList);
    store.declareList<ParameterStoryData>(SaveKeys::StoriesList);
    store.declareList<ParameterSceneData>(SaveKeys::ScenesList);
    store.declareList<ParameterZukanData>(SaveKeys::ZukanList);
    store.declareList<ParameterMainObjectData>(SaveKeys::ObjectList);
    store.declareList<SceneObjectSeedData>(SaveKeys::SeedList);
    store.declareList<ShokuMemory>(SaveKeys::MemoryList);
    store.declareDateTime(SaveKeys::MainTime);
    store.declareDateTime(SaveKeys::TVrewardTime);
    // Its presence is the test for a saved game; lists without it are what is left of a damaged one.
    store.declareMarker(SaveKeys::TentaclesList);
}

}  // namespace hm

// The player's records for one run of the game, and the one list of the save: each record under its key.
#pragma once
#include "state/LastMainTimeData.h"
#include "state/LastTVrewardTimeData.h"
#include "state/ListOfParameterMainObject.h"
#include "state/ListOfParameterScene.h"
#include "state/ListOfParameterStory.h"
#include "state/ListOfParameterTentacle.h"
#include "state/ListOfParameterZukan.h"
#include "state/ListOfSceneObjectSeed.h"
#include "state/ListOfShokuMemory.h"

namespace hm {

// How a key takes part in the save.
enum class SavedWith {
    // Written by every full save; its presence is the test for a saved game, and it loads with the game.
    Marker,
    // Written by every full save; loaded with the game (when the marker is there).
    Game,
    // Written by every full save; loaded whenever it is there.
    Itself,
    // Neither written nor loaded by a full save: the one component that keeps it reads and writes it.
    Keeper,
};

// The holder's records for one run of the game. The engine keeps one set (Engine::runState), made on
// first access: every scene of the run sees the same records, whatever loads and unloads, and a new
// run (a new engine) starts from empty lists and the default times. Nothing replaces a holder; loading
// replaces the list inside it.
struct PlayerRecords {
    ListOfParameterTentacle mlistOfTentacle;
    ListOfParameterStory mlistOfStory;
    ListOfParameterScene mlistOfScene;
    ListOfParameterZukan mlistOfZukan;
    ListOfParameterMainObject mlistOfMainObject;
    ListOfSceneObjectSeed mlistOfSeed;
    ListOfShokuMemory mlistOfMemory;
    LastMainTimeData mdataOfMainTime;
    LastTVrewardTimeData mdataOfTVrewardTime;

    // The save: every record under its key, in the order a full save writes them. Declaring the layout,
    // loading, saving, inspecting and exporting all walk this list; no other code names a key.
    template <class F> void saved(F& f) {
        f("TentaclesList", mlistOfTentacle.ParameterTentaclesList, SavedWith::Marker);
        f("StoriesList", mlistOfStory.ParameterStoriesList, SavedWith::Game);
        f("ScenesList", mlistOfScene.ParameterScenesList, SavedWith::Game);
        f("ZukanList", mlistOfZukan.ParameterZukanList, SavedWith::Game);
        f("ObjectList", mlistOfMainObject.ParameterMainObjectList, SavedWith::Game);
        f("SeedList", mlistOfSeed.SceneObjectSeedsList, SavedWith::Itself);
        f("MemoryList", mlistOfMemory.ShokumemorysList, SavedWith::Game);
        f("MainTime", mdataOfMainTime.LastMainTime, SavedWith::Game);
        f("TVrewardTime", mdataOfTVrewardTime.LastTVrewardTime, SavedWith::Keeper);
    }
};

// The two times kept on their own, by record: the moment of the last save, and of the last reward.
inline DateTime& mainTime(PlayerRecords& r) { return r.mdataOfMainTime.LastMainTime; }
inline DateTime& rewardTime(PlayerRecords& r) { return r.mdataOfTVrewardTime.LastTVrewardTime; }

}  // namespace hm

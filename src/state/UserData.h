// The player-state holder: loads the saved game into the five persisted containers when it is created,
// and saves the containers and the live seeds when the app loses focus, is paused or quits.
//
// It lives in the resident system scene, which is loaded once per run of the app: its creation step
// must run before anything reads the containers or the saved seeds, and never again in the run.
#pragma once
#include <memory>
#include <set>

#include "platform/core/Component.h"
#include "platform/params/ParameterContainer.h"
#include "state/PlayerRecords.h"

namespace hm {

class Engine;
class SaveStore;

class UserData : public Component {
    HM_CLASS(UserData)
public:
    Ref<ParameterContainer> TentacleParameterContainer;
    Ref<ParameterContainer> StoryParameterContainer;
    Ref<ParameterContainer> SceneParameterContainer;
    Ref<ParameterContainer> ZukanParameterContainer;
    Ref<ParameterContainer> ObjectParameterContainer;

    template <class F> void fields(F& f) {
        f("TentacleParameterContainer", TentacleParameterContainer,
          "the tentacle container: holdings (Item1.., Sprit1..)");
        f("StoryParameterContainer", StoryParameterContainer, "the story container: story progress");
        f("SceneParameterContainer", SceneParameterContainer, "the scene container: scene flags such as LoadedSeed");
        f("ZukanParameterContainer", ZukanParameterContainer, "the zukan container: encyclopedia flags");
        f("ObjectParameterContainer", ObjectParameterContainer,
          "the object container: the main-screen values (WoodsLevel, Reisyu, ...)");
    }

    // The records of the run the engine plays (see PlayerRecords): the same instance for every caller
    // of that engine, from the first access to the end of the run.
    static PlayerRecords& records(Engine& engine);
    static ListOfParameterTentacle& listOfTentacle(Engine& engine) { return records(engine).mlistOfTentacle; }
    static ListOfParameterStory& listOfStory(Engine& engine) { return records(engine).mlistOfStory; }
    static ListOfParameterScene& listOfScene(Engine& engine) { return records(engine).mlistOfScene; }
    static ListOfParameterZukan& listOfZukan(Engine& engine) { return records(engine).mlistOfZukan; }
    static ListOfParameterMainObject& listOfMainObject(Engine& engine) { return records(engine).mlistOfMainObject; }
    static ListOfSceneObjectSeed& listOfSeed(Engine& engine) { return records(engine).mlistOfSeed; }
    static ListOfShokuMemory& listOfMemory(Engine& engine) { return records(engine).mlistOfMemory; }
    static LastMainTimeData& dataOfLastMainTime(Engine& engine) { return records(engine).mdataOfMainTime; }
    static LastTVrewardTimeData& dataOfLastTVrewardTime(Engine& engine) { return records(engine).mdataOfTVrewardTime; }

    // Stamps the save time with the current UTC time and writes it under its key, nothing else. For
    // authored events (a button, a graph's method call).
    void SaveDateTime();
    // A full save now, as on a pause, announced with this line (a reset saves at once).
    void SaveNow(const char* line) { save(line); }

    void awake() override;
    void start() override {}
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    // Which records came from the saved game (by address): only those lists are applied to their containers.
    struct LoadedLists {
        std::set<const void*> records;
        bool has(const void* record) const { return records.count(record) > 0; }
    };
    LoadedLists LoadList(SaveStore& store);
    void LoadParamFromList(const LoadedLists& loaded);
    void SaveParamInList();
    void SaveObjInList();
    void SaveNowTimeInTimeData();
    bool SaveList();
    void save(const char* line);
    SaveStore* store() const;
};

}  // namespace hm

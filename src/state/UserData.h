// The player-state holder: loads the saved game into the five persisted containers when it is created,
// and saves the containers and the live seeds when the app loses focus, is paused or quits.
//
// It lives in the resident system scene, which is loaded once per run of the app: its creation step
// must run before anything reads the containers or the saved seeds, and never again in the run.
#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/ParameterContainer.h"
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

    // The process-wide records: made on first access, the same instance for every caller, for the
    // whole process. Nothing replaces a holder; loading replaces the list inside it.
    static ListOfParameterTentacle& listOfTentacle();
    static ListOfParameterStory& listOfStory();
    static ListOfParameterScene& listOfScene();
    static ListOfParameterZukan& listOfZukan();
    static ListOfParameterMainObject& listOfMainObject();
    static ListOfSceneObjectSeed& listOfSeed();
    static ListOfShokuMemory& listOfMemory();
    static LastMainTimeData& dataOfLastMainTime();
    static LastTVrewardTimeData& dataOfLastTVrewardTime();
    // Puts the records back as a new process finds them, for code that plays several runs of the app
    // in one process (the pacing simulator, tests).
    static void freshRecords();

    // Stamps the save time with the current UTC time and writes "MainTime", nothing else. For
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
    // Which lists came from the saved game: only those are applied to their containers.
    struct LoadedLists {
        bool tentacle = false, story = false, scene = false, zukan = false, object = false;
    };
    LoadedLists LoadList(SaveStore& store);
    void LoadParamFromList(const LoadedLists& loaded);
    void SaveParamInList();
    void SaveObjInList();
    void SaveNowTimeInTimeData();
    bool SaveList();
    void save(const char* line);
    SaveStore* store() const;

    static std::unique_ptr<ListOfParameterTentacle> mlistOfTentacle;
    static std::unique_ptr<ListOfParameterStory> mlistOfStory;
    static std::unique_ptr<ListOfParameterScene> mlistOfScene;
    static std::unique_ptr<ListOfParameterZukan> mlistOfZukan;
    static std::unique_ptr<ListOfParameterMainObject> mlistOfMainObject;
    static std::unique_ptr<ListOfSceneObjectSeed> mlistOfSeed;
    static std::unique_ptr<ListOfShokuMemory> mlistOfMemory;
    static std::unique_ptr<LastMainTimeData> mdataOfMainTime;
    static std::unique_ptr<LastTVrewardTimeData> mdataOfTVrewardTime;
};

}  // namespace hm

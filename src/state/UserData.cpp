/*
 * Moves the player's state between three places: the live containers and seed objects, the run's
 * record lists, and the save store. At creation, awake builds one record per container parameter,
 * lets saved lists replace these and pushes the saved values into the containers. A save goes the
 * other way: containers into records, live seeds into the seed list, the time stamped, then
 * everything written between begin and commit. The records belong to the engine's run state and
 * not to the component, so other classes reach them through the static accessors.
 */
#include "state/UserData.h"
#include "tree/SeedParameters.h"

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/SaveStore.h"
#include "state/SaveLayout.h"
#include "state/SeedTimerValues.h"

namespace hm {

namespace {

// One record per parameter, in authored order; the parameter's type is not consulted.
template <class Record>
void appendRecords(std::vector<Record>& list, const ParameterContainer* container) {
    if (!container) return;
    for (size_t i = 0; i < container->parameterCount(); ++i) {
        // Only the name is filled in; the value comes later, from the saved list or from
        // copyIntoRecords.
        Record r;
        r.Name = container->parameterAt(i).name;
        list.push_back(std::move(r));
    }
}

// Saved values into the container, matched by name only.
template <class Record>
void applyRecords(const std::vector<Record>& list, ParameterContainer* container) {
    if (!container) return;
    for (auto& r : list) {
        // The container's own type picks the field: if "Item12" is an Int there, Number is used,
        // and a parameter of another type takes OnContents as a boolean.
        if (container->isType(r.Name, ParameterType::Int)) container->setInt(r.Name, r.Number);
        else container->setBool(r.Name, r.OnContents);
    }
}

// The container's values into the records; booleans come from boolSource.
template <class Record>
void copyIntoRecords(std::vector<Record>& list, const ParameterContainer* container,
                     const ParameterContainer* boolSource) {
    for (auto& r : list) {
        // The type is judged by container even when the booleans come from elsewhere, so an Int of
        // the scene is still read from the scene container. With a null container, Number keeps
        // its old value and only OnContents is written.
        if (container && container->isType(r.Name, ParameterType::Int)) r.Number = container->getInt(r.Name);
        else r.OnContents = boolSource ? boolSource->getBool(r.Name) : false;
    }
}

}  // namespace

PlayerRecords& UserData::records(Engine& engine) { return engine.runState<PlayerRecords>(); }

SaveStore* UserData::store() const { return engine().service<SaveStore>(); }

void UserData::awake() {
    // The records are built even when there is no saved game, because copyIntoRecords fills
    // existing records and adds none: with empty lists, a first save would hold no parameters.
    // They are appended without a check for duplicates, so a second pass in the same run would
    // enter names again.
    appendRecords(*listOfTentacle(engine()).ParameterTentaclesList, TentacleParameterContainer.get());
    appendRecords(*listOfStory(engine()).ParameterStoriesList, StoryParameterContainer.get());
    appendRecords(*listOfScene(engine()).ParameterScenesList, SceneParameterContainer.get());
    appendRecords(*listOfZukan(engine()).ParameterZukanList, ZukanParameterContainer.get());
    appendRecords(*listOfMainObject(engine()).ParameterMainObjectList, ObjectParameterContainer.get());

    SaveStore* saved = store();
    if (!saved) {
        engine().log().warning("UserData: no save store; starting without a saved game");
        return;
    }
    // This one key stands for a whole saved game. If "MainTime" is all that was written, as by
    // SaveDateTime, the containers keep their authored values.
    if (saved->hasKey(SaveKeys::TentaclesList)) {
        LoadParamFromList(LoadList(*saved));
    }
    // The seeds have no container to be applied to, so they are read apart from LoadList and stay
    // in the run's list. A failed read leaves that list as it was.
    if (saved->hasKey(SaveKeys::SeedList)) {
        std::vector<SceneObjectSeedData> seeds;
        if (saved->loadList(SaveKeys::SeedList, seeds))
            listOfSeed(engine()).SceneObjectSeedsList = std::make_shared<std::vector<SceneObjectSeedData>>(std::move(seeds));
    }
}

namespace {

// A list of a saved game replaces the holder's list. A full save always writes every key; should one be
// missing all the same, that list keeps the records just built, its container keeps its authored values,
// and the next save writes them.
template <class Record>
bool replaceFromSave(SaveStore& store, const char* key, std::shared_ptr<std::vector<Record>>& list, Log& log) {
    // Reading goes into a local vector, so a read that fails halfway cannot leave a half-filled
    // list behind.
    std::vector<Record> read;
    if (!store.hasKey(key) || !store.loadList(key, read)) {
        log.warning(fmt::format("the saved game has no readable \"{}\"; that part starts as authored", key));
        return false;
    }
    // The pointer is replaced, not the contents: a shared_ptr copied before loading would still
    // refer to the old records, so fetch the list again after a load.
    list = std::make_shared<std::vector<Record>>(std::move(read));
    return true;
}

}  // namespace

UserData::LoadedLists UserData::LoadList(SaveStore& saved) {
    Log& log = engine().log();
    LoadedLists loaded;
    loaded.tentacle = replaceFromSave(saved, SaveKeys::TentaclesList, listOfTentacle(engine()).ParameterTentaclesList, log);
    loaded.story = replaceFromSave(saved, SaveKeys::StoriesList, listOfStory(engine()).ParameterStoriesList, log);
    loaded.scene = replaceFromSave(saved, SaveKeys::ScenesList, listOfScene(engine()).ParameterScenesList, log);
    loaded.zukan = replaceFromSave(saved, SaveKeys::ZukanList, listOfZukan(engine()).ParameterZukanList, log);
    loaded.object = replaceFromSave(saved, SaveKeys::ObjectList, listOfMainObject(engine()).ParameterMainObjectList, log);
    // The result is dropped because the harvest log has no container, so LoadParamFromList has
    // nothing to do for it.
    replaceFromSave(saved, SaveKeys::MemoryList, listOfMemory(engine()).ShokumemorysList, log);
    DateTime mainTime;
    if (saved.hasKey(SaveKeys::MainTime) && saved.loadDateTime(SaveKeys::MainTime, mainTime))
        dataOfLastMainTime(engine()).LastMainTime = mainTime;
    else
        log.warning(fmt::format("the saved game has no readable \"{}\"", SaveKeys::MainTime));
    return loaded;
}

void UserData::LoadParamFromList(const LoadedLists& loaded) {
    // A list that was not loaded still holds blank records from awake. Applying it would overwrite
    // the authored container values with the records' defaults, hence the test on each flag.
    if (loaded.tentacle) applyRecords(*listOfTentacle(engine()).ParameterTentaclesList, TentacleParameterContainer.get());
    if (loaded.story) applyRecords(*listOfStory(engine()).ParameterStoriesList, StoryParameterContainer.get());
    if (loaded.scene) applyRecords(*listOfScene(engine()).ParameterScenesList, SceneParameterContainer.get());
    if (loaded.zukan) applyRecords(*listOfZukan(engine()).ParameterZukanList, ZukanParameterContainer.get());
    if (loaded.object) applyRecords(*listOfMainObject(engine()).ParameterMainObjectList, ObjectParameterContainer.get());
}

void UserData::SaveParamInList() {
    ParameterContainer* tentacle = TentacleParameterContainer.get();
    copyIntoRecords(*listOfTentacle(engine()).ParameterTentaclesList, tentacle, tentacle);
    copyIntoRecords(*listOfStory(engine()).ParameterStoriesList, StoryParameterContainer.get(), StoryParameterContainer.get());
    // The scene list takes its booleans from the tentacle container: "LoadedSeed" is saved false and so
    // comes back false at every start, which lets the spawner re-create the saved seeds once per run.
    copyIntoRecords(*listOfScene(engine()).ParameterScenesList, SceneParameterContainer.get(), tentacle);
    copyIntoRecords(*listOfZukan(engine()).ParameterZukanList, ZukanParameterContainer.get(), ZukanParameterContainer.get());
    copyIntoRecords(*listOfMainObject(engine()).ParameterMainObjectList, ObjectParameterContainer.get(),
                    ObjectParameterContainer.get());
}

void UserData::SaveObjInList() {
    auto seeds = listOfSeed(engine()).SceneObjectSeedsList;
    // The list is emptied in place and rebuilt from the objects found now, so a seed that is gone
    // from the scene drops out of the save.
    if (!seeds->empty()) seeds->clear();
    const std::vector<GameObject*> found = engine().findAllWithTag("shoku");
    std::string names;
    for (GameObject* o : found) names += (names.empty() ? "" : ", ") + o->name();
    engine().log().info(fmt::format("shoku: {} [{}]", found.size(), names));
    int number = 1;
    for (GameObject* o : found) {
        SceneObjectSeedData d;
        // The number is just the position in this search, counted from 1: the third object found
        // gets 3, and the same seed may get another number in the next save.
        d.ID = number++;
        d.vector3 = o->worldPosition();
        // An object without a container still gets a record, with its number and position; the
        // parameter fields then keep their defaults.
        if (const ParameterContainer* p = o->getComponent<ParameterContainer>()) {
            p->tryGetBool(SeedParameters::TimeUP, d.TimeUP);
            p->tryGetBool(SeedParameters::Used, d.Used);
            p->tryGetBool(SeedParameters::SeedGeted, d.SeedGeted);
            p->tryGetBool(SeedParameters::doubleUP, d.doubleUP);
            p->tryGetInt(SeedParameters::ItemID, d.ItemID);
            p->tryGetInt(SeedParameters::goseiID, d.goseiID);
            p->tryGetInt(SeedParameters::TimeSpan, d.TimeSpan);
        }
        // The timer may sit on a child of the seed, so the search goes below the object itself.
        // Without a timer, the start and grow time keep their defaults.
        if (const SeedTimerValues* timer = o->getComponentInChildren<SeedTimerValues>()) {
            d.lastDateTime = timer->seedStartTime();
            d.RESPAWN_TIME = timer->seedGrowSeconds();
        }
        seeds->push_back(d);
    }
}

void UserData::SaveNowTimeInTimeData() { dataOfLastMainTime(engine()).LastMainTime = engine().utcNow(); }

bool UserData::SaveList() {
    SaveStore* saved = store();
    if (!saved) {
        engine().log().error("UserData: no save store");
        return false;
    }
    // All lists are written as one group. If the group cannot be opened, nothing is written here.
    if (!saved->begin()) return false;
    saved->saveList(SaveKeys::TentaclesList, *listOfTentacle(engine()).ParameterTentaclesList);
    saved->saveList(SaveKeys::StoriesList, *listOfStory(engine()).ParameterStoriesList);
    saved->saveList(SaveKeys::ScenesList, *listOfScene(engine()).ParameterScenesList);
    saved->saveList(SaveKeys::ZukanList, *listOfZukan(engine()).ParameterZukanList);
    saved->saveList(SaveKeys::ObjectList, *listOfMainObject(engine()).ParameterMainObjectList);
    saved->saveList(SaveKeys::SeedList, *listOfSeed(engine()).SceneObjectSeedsList);
    saved->saveList(SaveKeys::MemoryList, *listOfMemory(engine()).ShokumemorysList);
    saved->saveDateTime(SaveKeys::MainTime, dataOfLastMainTime(engine()).LastMainTime);
    // The results of the single writes are not looked at; the commit alone decides whether the
    // save counts as done.
    return saved->commit();
}

void UserData::save(const char* line) {
    // The order matters: SaveList writes whatever the records hold, so values, seeds and time must
    // be brought up to date first, or the file would get those of the previous save.
    SaveParamInList();
    SaveObjInList();
    SaveNowTimeInTimeData();
    // A save that did not reach the file says so instead of claiming it did.
    if (SaveList()) engine().log().info(line);
    else engine().log().error("UserData: the game was not saved (see the lines above)");
}

void UserData::onApplicationFocus(bool hasFocus) {
    // Losing focus and being paused can both follow from one exit, and then the full save runs
    // twice. The second run adds no duplicates, since records are overwritten and the seed list is
    // rebuilt.
    if (!hasFocus) save("フォーカスを失ったので：セーブしました");
}

void UserData::onApplicationPause(bool paused) {
    if (paused) save("一時停止されたので：セーブしました");
}

void UserData::onApplicationQuit() { save("完全終了したので：セーブしました"); }

void UserData::SaveDateTime() {
    // The run's record is stamped before the store is looked up, so readers of LastMainTime see
    // the new time even if it cannot be written.
    dataOfLastMainTime(engine()).LastMainTime = engine().utcNow();
    if (SaveStore* saved = store()) saved->saveDateTime(SaveKeys::MainTime, dataOfLastMainTime(engine()).LastMainTime);
    else engine().log().error("UserData: no save store; \"MainTime\" not written");
}

}  // namespace hm

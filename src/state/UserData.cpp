#include "state/UserData.h"
#include "state/SeedParameters.h"

#include <fmt/format.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"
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
    LoadParamFromList(LoadList(*saved));
}

namespace {

// Each record of the save's list that the file holds replaces the holder's: those of the saved game when
// the file holds one, and those loaded for themselves whenever they are there. A full save always writes
// every key; should one of the game's be missing all the same, that record keeps what was just built (its
// container its authored values), and the next save writes it.
struct Load {
    SaveStore& store;
    Log& log;
    bool game;
    std::set<const void*>& loaded;

    // Keys of the saved game load with it; those loaded for themselves whenever they are there.
    bool applies(SavedWith with) const { return with == SavedWith::Itself || (with != SavedWith::Keeper && game); }
    template <class Record>
    void operator()(const char* key, std::shared_ptr<std::vector<Record>>& list, SavedWith with) {
        if (!applies(with)) return;
        std::vector<Record> read;
        if (!store.hasKey(key) || !store.loadList(key, read)) {
            if (with != SavedWith::Itself)
                log.warning(fmt::format("the saved game has no readable \"{}\"; that part starts as authored", key));
            return;
        }
        list = std::make_shared<std::vector<Record>>(std::move(read));
        loaded.insert(&list);
    }
    void operator()(const char* key, DateTime& time, SavedWith with) {
        if (!applies(with)) return;
        DateTime read;
        if (!store.hasKey(key) || !store.loadDateTime(key, read)) {
            if (with != SavedWith::Itself) log.warning(fmt::format("the saved game has no readable \"{}\"", key));
            return;
        }
        time = read;
        loaded.insert(&time);
    }
};

// Each record a full save writes, in the list's order, in one transaction.
struct Save {
    SaveStore& store;
    template <class Record>
    void operator()(const char* key, std::shared_ptr<std::vector<Record>>& list, SavedWith with) {
        if (with != SavedWith::Keeper) store.saveList(key, *list);
    }
    void operator()(const char* key, DateTime& time, SavedWith with) {
        if (with != SavedWith::Keeper) store.saveDateTime(key, time);
    }
};

}  // namespace

UserData::LoadedLists UserData::LoadList(SaveStore& saved) {
    LoadedLists loaded;
    Load load{saved, engine().log(), saved.holdsSavedGame(), loaded.records};
    records(engine()).saved(load);
    return loaded;
}

void UserData::LoadParamFromList(const LoadedLists& loaded) {
    PlayerRecords& r = records(engine());
    auto apply = [&](auto& list, ParameterContainer* container) {
        if (loaded.has(&list)) applyRecords(*list, container);
    };
    apply(r.mlistOfTentacle.ParameterTentaclesList, TentacleParameterContainer.get());
    apply(r.mlistOfStory.ParameterStoriesList, StoryParameterContainer.get());
    apply(r.mlistOfScene.ParameterScenesList, SceneParameterContainer.get());
    apply(r.mlistOfZukan.ParameterZukanList, ZukanParameterContainer.get());
    apply(r.mlistOfMainObject.ParameterMainObjectList, ObjectParameterContainer.get());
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
    if (!saved->begin()) return false;
    Save save{*saved};
    records(engine()).saved(save);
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
    dataOfLastMainTime(engine()).LastMainTime = engine().utcNow();
    if (SaveStore* saved = store()) saveSavedTime(*saved, mainTime, dataOfLastMainTime(engine()).LastMainTime);
    else engine().log().error(fmt::format("UserData: no save store; \"{}\" not written", savedTimeKey(mainTime)));
}

}  // namespace hm

// The seed spawner: brings back the saved seeds, makes up for the seeds missed while the app was closed,
// and drops new seeds on the real-time clock up to the tree's maximum.
#pragma once
#include <vector>

#include "data/ImporterDefault.h"
#include "data/STemplateDataBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Math.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "state/ListOfSceneObjectSeed.h"
#include "tree/WoodSystem.h"
#include "state/ObjectParameters.h"
#include "state/SeedParameters.h"

namespace hm {

// Ground no seed lands on: a circle in world units, such as the ground under a round button of the screen
// where a seed could not be tapped.
struct SeedKeepClear {
    Vector2 centre;
    float reach = 0;

    template <class F> void fields(F& f) {
        f("centre", centre, "the circle's centre, in world units");
        f("reach", reach, "its radius: no seed lands nearer the centre");
    }
};

class shokuManager : public Component {
    HM_CLASS(shokuManager)
public:
    shokuManager();

    // The most seeds a tree level may have out at once (the woods table's `shokusyu` stays within it).
    static constexpr size_t kMostSeedsOut = 100;

    GameObjectRef woods;
    int MaxSeed = 0;
    int RESPAWN_TIME = 1;
    GameObjectRef seedTemplate;
    BoolParameterReference LoadedSeed;
    Ref<ParameterContainer> parameterContainer;
    GameObjectRef impoter;
    Ref<STemplateDataBase> sTemplateDataBase;
    std::vector<SeedKeepClear> keepClear;

    template <class F> void fields(F& f) {
        f("woods", woods, "the tree object, whose level decides the seeds");
        f("MaxSeed", MaxSeed, "most seeds out at once; replaced by the level's value at start");
        f("RESPAWN_TIME", RESPAWN_TIME, "seconds between drops; replaced by the level's value at start");
        f("seedTemplate", seedTemplate, SeedParameters::record, "the seed template every seed is cloned from");
        f("LoadedSeed", LoadedSeed, "the flag (LoadedSeed) set once this run has re-created the saved seeds");
        f("parameterContainer", parameterContainer, ObjectParameters::tree,
          "the object container: current, WoodsLevel, WoodTimeUpper");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for a creature's family");
        f("sTemplateDataBase", sTemplateDataBase, "the seed pictures of each family");
        f("keepClear", keepClear, "ground no new seed lands on (none unless set)");
    }

    void awake() override;
    void start() override;
    void update() override;
    // Back from the background: the seeds missed meanwhile drop at once, the older ones grown, as at a start.
    void onApplicationPause(bool paused) override;

    void GetWoodData();
    void LoadSeedFromList();
    void CreatDifferenceSeed();
    void TimeCheckSeed();
    void CreatNewSeed();
    void CreatSeed();
    void RandomItemID();
    void ChoiseImage();
    void SeedMoveClanp();

    template <class T>
    static T GetRandom(Random& random, const std::vector<T>& list) {
        return list[size_t(random.rangeInt(0, int(list.size())))];
    }

    DateTime lastDrop() const { return running_.lastDateTime; }
    const std::vector<int>& randomList1() const { return Randomlist1; }
    const std::vector<int>& randomList2() const { return Randomlist2; }

private:
    int currentCount() const;
    // Drops the seeds of the intervals since `since` (up to the tree's maximum); a seed whose drop lies
    // longer ago than the longest grow time comes grown. The interval then runs from the last drop
    // counted. Returns the number dropped.
    int dropMissedSince(DateTime since);
    GameObject* cloneAt(Vector3 position);
    GameObject& cloneAtRandomPlace();
    // Of a few places over the seeds' ground found from the drawn one, the farthest from the seeds out.
    Vector3 roomiestPlace(Vector2 drawn) const;

    // What a running spawner has found and drawn; a clone finds its own when it starts.
    struct Running {
        Ref<WoodSystem> woodSystem;
        DateTime lastDateTime;
        int ItemID = 0;
        GameObjectRef ImageTemplate;
        Vector2 min, max, top;
        std::shared_ptr<std::vector<SceneObjectSeedData>> sceneObjectSeedsList;
    };
    RuntimeOnly<Running> running_;
    std::vector<int> Randomlist1;
    std::vector<int> Randomlist2;
};

}  // namespace hm

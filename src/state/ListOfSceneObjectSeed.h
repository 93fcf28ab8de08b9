// SceneObjectSeedData: one live seed at the last save, and the list holder of those records.
#pragma once
#include <memory>
#include <vector>

#include "platform/basics/Math.h"
#include "platform/time/Time.h"

namespace hm {

struct SceneObjectSeedData {
    // Place in the saved list, counted from 1.
    int ID = 0;
    // The seed object's world position.
    Vector3 vector3;
    bool TimeUP = false;
    bool Used = false;
    bool SeedGeted = false;
    bool doubleUP = false;
    int ItemID = 0;
    int goseiID = 0;
    int TimeSpan = 0;
    // When the seed's grow time began, and the grow time in seconds (from the seed's timer).
    DateTime lastDateTime;
    int RESPAWN_TIME = 0;

    template <class F> void fields(F& f) {
        f("ID", ID, "place of the seed in the saved list, counted from 1");
        f("vector3", vector3, "the seed's position in the world");
        f("TimeUP", TimeUP, "whether the seed has grown");
        f("Used", Used, "the seed's Used flag");
        f("SeedGeted", SeedGeted, "the seed's SeedGeted flag (harvested)");
        f("doubleUP", doubleUP, "whether the seed was doubled");
        f("ItemID", ItemID, "the creature the seed grows into");
        f("goseiID", goseiID, "the creature fed to the seed (0 for none)");
        f("TimeSpan", TimeSpan, "the seed's TimeSpan value");
        f("lastDateTime", lastDateTime, "when the seed's grow time began");
        f("RESPAWN_TIME", RESPAWN_TIME, "the seed's grow time, in seconds");
    }
};

class ListOfSceneObjectSeed {
public:
    // Replaced wholesale when a saved game is loaded; a save empties and refills the same list.
    std::shared_ptr<std::vector<SceneObjectSeedData>> SceneObjectSeedsList =
        std::make_shared<std::vector<SceneObjectSeedData>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<SceneObjectSeedData>> GetSceneObjectSeedsList() const { return SceneObjectSeedsList; }
    // The first record whose ID is searchID; none when no record has it (IDs start at 1).
    SceneObjectSeedData* GetSceneObjectSeed(int searchID) const {
        for (auto& s : *SceneObjectSeedsList)
            if (s.ID == searchID) return &s;
        return nullptr;
    }
};

}  // namespace hm

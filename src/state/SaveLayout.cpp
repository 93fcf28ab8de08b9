/*
 * Turns the key list of PlayerRecords into declarations for the save store, and corrects the lists
 * read from it. declareSaveLayout walks saved() with Declare, which gives the store a range
 * function for each list; that function forwards to the bringIntoRange overload of the record
 * type. Parameter records are corrected in place, while seeds and harvest entries without a valid
 * creature are dropped. The saved-time functions walk the same keys with FindTime, so no key is
 * spelled out here.
 */
#include "state/SaveLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/save/SaveStore.h"
#include "state/ObjectParameters.h"
#include "state/SaveMemory.h"

namespace hm {

namespace {

constexpr const char* kCurrent = "current";

// Puts `value` within least..most; says so when it was not.
void hold(int& value, int least, int most, const std::string& where, std::vector<std::string>& changed) {
    // Both bounds are allowed values, and a value within them leaves no message.
    if (value >= least && value <= most) return;
    const int to = std::clamp(value, least, most);
    // With bounds 1 to 100, a WoodsLevel of 0 in the first record gives "[0] WoodsLevel: 0 is
    // below 1, read as 1".
    changed.push_back(fmt::format("{}: {} is {} {}, read as {}", where, value, value < least ? "below" : "above",
                                  value < least ? least : most, to));
    value = to;
}

// `object` is null for four of the containers, whose numbers are then only kept from going below
// 0. Only the object container passes limits, so a record named "current" elsewhere gets no upper
// bound.
template <class Record>
void parameters(std::vector<Record>& list, std::vector<std::string>& changed, const SaveLimits* object) {
    for (size_t i = 0; i < list.size(); ++i) {
        ParameterRecord& r = list[i];
        int least = 0, most = INT_MAX;
        if (object && r.Name == ObjectParameters::WoodsLevel.name) least = 1, most = object->highestTreeLevel;
        else if (object && r.Name == kCurrent) most = object->mostSeedsOut;
        hold(r.Number, least, most, fmt::format("[{}] {}", i, r.Name), changed);
    }
}

// A creature fed to a seed is one of the table or none (0).
void creatureOrNone(int& id, int creatures, const std::string& where, std::vector<std::string>& changed) {
    // With 48 creatures, 0 and 48 pass, while -1 and 49 become 0. The record itself stays.
    if (id >= 0 && id <= creatures) return;
    changed.push_back(fmt::format("{}: {} is no creature (1 to {}), read as none", where, id, creatures));
    id = 0;
}

}  // namespace

void bringIntoRange(std::vector<ParameterTentaclesData>& list, const SaveLimits&, std::vector<std::string>& changed) {
    parameters(list, changed, nullptr);
}
void bringIntoRange(std::vector<ParameterStoryData>& list, const SaveLimits&, std::vector<std::string>& changed) {
    parameters(list, changed, nullptr);
}
void bringIntoRange(std::vector<ParameterSceneData>& list, const SaveLimits&, std::vector<std::string>& changed) {
    parameters(list, changed, nullptr);
}
void bringIntoRange(std::vector<ParameterZukanData>& list, const SaveLimits&, std::vector<std::string>& changed) {
    parameters(list, changed, nullptr);
}
void bringIntoRange(std::vector<ParameterMainObjectData>& list, const SaveLimits& limits, std::vector<std::string>& changed) {
    parameters(list, changed, &limits);
}

void bringIntoRange(std::vector<SceneObjectSeedData>& list, const SaveLimits& limits, std::vector<std::string>& changed) {
    // The cut comes before the check of each seed, so dropped seeds are not made up for: of 102
    // with a limit of 100, one bad seed among the first 100 leaves 99.
    if (list.size() > size_t(limits.mostSeedsOut)) {
        changed.push_back(fmt::format(": {} seeds, more than a tree holds; the first {} are kept", list.size(),
                                      limits.mostSeedsOut));
        list.resize(size_t(limits.mostSeedsOut));
    }
    // Survivors are copied in order into a new list, so `i` stays the place in the list as cut and
    // messages name the right record even after a drop. IDs are not renumbered and may have gaps.
    std::vector<SceneObjectSeedData> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        SceneObjectSeedData& seed = list[i];
        if (seed.ItemID < 1 || seed.ItemID > limits.creatures) {
            changed.push_back(fmt::format("[{}] ItemID: {} is no creature (1 to {}); the seed is left out", i, seed.ItemID,
                                          limits.creatures));
            continue;
        }
        creatureOrNone(seed.goseiID, limits.creatures, fmt::format("[{}] goseiID", i), changed);
        // Below 0 it says the seed's timer never started, which the spawner knows.
        hold(seed.RESPAWN_TIME, INT_MIN, limits.mostGrowSeconds, fmt::format("[{}] RESPAWN_TIME", i), changed);
        // Each axis is tested on its own: a NaN or infinite x becomes 0 while y and z keep their
        // values. Finite values pass, however large.
        for (float* v : {&seed.vector3.x, &seed.vector3.y, &seed.vector3.z})
            if (!std::isfinite(*v)) {
                changed.push_back(fmt::format("[{}] vector3: {} is no place, read as 0", i, *v));
                *v = 0;
            }
        kept.push_back(seed);
    }
    list = std::move(kept);
}

void bringIntoRange(std::vector<ShokuMemory>& list, const SaveLimits& limits, std::vector<std::string>& changed) {
    // New entries go to the front, so shortening the list drops the oldest.
    if (list.size() > SaveMemory::kLogLength) {
        changed.push_back(fmt::format(": {} entries, more than the log keeps; the newest {} are kept", list.size(),
                                      SaveMemory::kLogLength));
        list.resize(SaveMemory::kLogLength);
    }
    std::vector<ShokuMemory> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        ShokuMemory& m = list[i];
        if (m.shokuID < 1 || m.shokuID > limits.creatures) {
            changed.push_back(fmt::format("[{}] shokuID: {} is no creature (1 to {}); the entry is left out", i, m.shokuID,
                                          limits.creatures));
            continue;
        }
        creatureOrNone(m.goseiID, limits.creatures, fmt::format("[{}] goseiID", i), changed);
        kept.push_back(m);
    }
    list = std::move(kept);
}

namespace {

// The limits are captured by copy because Declare only refers to them, and the default argument of
// declareSaveLayout is a temporary that ends with the call.
template <class T>
SaveStore::Range<T> within(const SaveLimits& limits) {
    return [limits](std::vector<T>& list, std::vector<std::string>& changed) { bringIntoRange(list, limits, changed); };
}

// Declares each key of the save's list with its shape and range.
struct Declare {
    SaveStore& store;
    const SaveLimits& limits;
    template <class T>
    void operator()(const char* key, std::shared_ptr<std::vector<T>>&, SavedWith with) {
        store.declareList<T>(key, within<T>(limits));
        // Its presence is the test for a saved game; lists without it are what is left of a damaged one.
        if (with == SavedWith::Marker) store.declareMarker(key);
    }
    // Times are declared without a range, and the way they are saved is ignored.
    void operator()(const char* key, DateTime&, SavedWith) { store.declareDateTime(key); }
};

// Finds the key a time of the records is kept under.
struct FindTime {
    const DateTime* wanted;
    std::string key;
    template <class T>
    void operator()(const char*, std::shared_ptr<std::vector<T>>&, SavedWith) {}
    void operator()(const char* name, DateTime& time, SavedWith) {
        // Compared by address: two times can hold equal values, as the defaults do, so a value
        // would not tell which one is meant.
        if (&time == wanted) key = name;
    }
};

}  // namespace

void declareSaveLayout(SaveStore& store, const SaveLimits& limits) {
    Declare declare{store, limits};
    // Fresh records serve only to walk the keys and types; their contents are not read.
    PlayerRecords records;
    records.saved(declare);
}

std::string savedTimeKey(DateTime& (*which)(PlayerRecords&)) {
    PlayerRecords records;
    // The address points into this local object, so the walk must run over the same one. A time
    // that saved() does not list gives an empty key.
    FindTime find{&which(records), {}};
    records.saved(find);
    return find.key;
}

bool loadSavedTime(const SaveStore& store, DateTime& (*which)(PlayerRecords&), DateTime& out) {
    const std::string key = savedTimeKey(which);
    return store.hasKey(key) && store.loadDateTime(key, out);
}

bool saveSavedTime(SaveStore& store, DateTime& (*which)(PlayerRecords&), DateTime value) {
    return store.saveDateTime(savedTimeKey(which), value);
}

}  // namespace hm

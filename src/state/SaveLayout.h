// The save file as the game lays it out (the keys are those of PlayerRecords::saved), and the range of
// the values in it.
#pragma once
#include <string>
#include <vector>

#include "state/ListOfParameterMainObject.h"
#include "state/ListOfParameterScene.h"
#include "state/ListOfParameterStory.h"
#include "state/ListOfParameterTentacle.h"
#include "state/ListOfParameterZukan.h"
#include "state/ListOfSceneObjectSeed.h"
#include "state/ListOfShokuMemory.h"
#include "state/PlayerRecords.h"
#include "state/SaveLimits.h"

namespace hm {

class SaveStore;

// Each brings a list just read into range and adds one line per change to `changed`, naming the record
// and the field ("[3] current: -2147483648 is below 0, read as 0").
//
// Every integer of a parameter record is a count, a level, a price or a step, never below 0; on the
// object container the tree's level lies within the tree table and the seeds out within what a tree
// holds.
void bringIntoRange(std::vector<ParameterTentaclesData>& list, const SaveLimits& limits, std::vector<std::string>& changed);
void bringIntoRange(std::vector<ParameterStoryData>& list, const SaveLimits& limits, std::vector<std::string>& changed);
void bringIntoRange(std::vector<ParameterSceneData>& list, const SaveLimits& limits, std::vector<std::string>& changed);
void bringIntoRange(std::vector<ParameterZukanData>& list, const SaveLimits& limits, std::vector<std::string>& changed);
void bringIntoRange(std::vector<ParameterMainObjectData>& list, const SaveLimits& limits, std::vector<std::string>& changed);
// A seed grows a creature of the table (any other is left out), was fed one or none, has a grow time
// of at most a year and a place in the world; no more seeds than a tree holds.
void bringIntoRange(std::vector<SceneObjectSeedData>& list, const SaveLimits& limits, std::vector<std::string>& changed);
// The harvest log: creatures of the table, at most its length, newest first.
void bringIntoRange(std::vector<ShokuMemory>& list, const SaveLimits& limits, std::vector<std::string>& changed);

// Tells the store the shape of every key, so a save is checked whole when it is opened or inspected,
// and the range of every value in it, so a load brings each into range. Call before SaveStore::open.
// The game passes the limits of its content; the defaults are the most any content may have.
void declareSaveLayout(SaveStore& store, const SaveLimits& limits = {});

// A time the records keep on its own (mainTime, rewardTime), read from or written to the save under its
// key. Loading is false, and `out` untouched, when the save does not hold it.
bool loadSavedTime(const SaveStore& store, DateTime& (*which)(PlayerRecords&), DateTime& out);
bool saveSavedTime(SaveStore& store, DateTime& (*which)(PlayerRecords&), DateTime value);
// The key a time is kept under, for messages.
std::string savedTimeKey(DateTime& (*which)(PlayerRecords&));

}  // namespace hm

// The keys of the save file and what each holds.
#pragma once

namespace hm {

class SaveStore;

namespace SaveKeys {
inline constexpr const char* TentaclesList = "TentaclesList";
inline constexpr const char* StoriesList = "StoriesList";
inline constexpr const char* ScenesList = "ScenesList";
inline constexpr const char* ZukanList = "ZukanList";
inline constexpr const char* ObjectList = "ObjectList";
inline constexpr const char* SeedList = "SeedList";
inline constexpr const char* MemoryList = "MemoryList";
inline constexpr const char* MainTime = "MainTime";
inline constexpr const char* TVrewardTime = "TVrewardTime";
}  // namespace SaveKeys

// Tells the store the shape of every key, so a save is checked whole when it is opened or inspected.
// Call before SaveStore::open.
void declareSaveLayout(SaveStore& store);

}  // namespace hm

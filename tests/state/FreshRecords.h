// Puts the holder's process-wide records back as a new process finds them: for tests that play several
// runs of the app in one test process.
#pragma once
#include "state/UserData.h"

namespace hm::test {

inline void freshRecords() {
    UserData::listOfTentacle().ParameterTentaclesList = std::make_shared<std::vector<ParameterTentaclesData>>();
    UserData::listOfStory().ParameterStoriesList = std::make_shared<std::vector<ParameterStoryData>>();
    UserData::listOfScene().ParameterScenesList = std::make_shared<std::vector<ParameterSceneData>>();
    UserData::listOfZukan().ParameterZukanList = std::make_shared<std::vector<ParameterZukanData>>();
    UserData::listOfMainObject().ParameterMainObjectList = std::make_shared<std::vector<ParameterMainObjectData>>();
    UserData::listOfSeed().SceneObjectSeedsList = std::make_shared<std::vector<SceneObjectSeedData>>();
    UserData::listOfMemory().ShokumemorysList = std::make_shared<std::vector<ShokuMemory>>();
    UserData::dataOfLastMainTime() = {};
    UserData::dataOfLastTVrewardTime() = {};
}

}  // namespace hm::test

// ParameterSceneData: the records of the scene container (scene flags), and their list holder.
#pragma once
#include "state/ParameterRecord.h"

namespace hm {

struct ParameterSceneData : ParameterRecord {};

class ListOfParameterScene {
public:
    // Replaced wholesale when a saved game is loaded; whoever kept the earlier list keeps that one.
    std::shared_ptr<std::vector<ParameterSceneData>> ParameterScenesList = std::make_shared<std::vector<ParameterSceneData>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<ParameterSceneData>> GetParameterScenesList() const { return ParameterScenesList; }
    ParameterSceneData* GetParameterScene(const std::string& searchName) const { return findRecordByName(ParameterScenesList, searchName); }
};

}  // namespace hm

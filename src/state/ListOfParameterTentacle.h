// ParameterTentaclesData: the records of the tentacle container (holdings), and their list holder.
#pragma once
#include "state/ParameterRecord.h"

namespace hm {

struct ParameterTentaclesData : ParameterRecord {};

class ListOfParameterTentacle {
public:
    // Replaced wholesale when a saved game is loaded; whoever kept the earlier list keeps that one.
    std::shared_ptr<std::vector<ParameterTentaclesData>> ParameterTentaclesList = std::make_shared<std::vector<ParameterTentaclesData>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<ParameterTentaclesData>> GetParameterTentaclesList() const { return ParameterTentaclesList; }
    ParameterTentaclesData* GetParameterTentacle(const std::string& searchName) const { return findRecordByName(ParameterTentaclesList, searchName); }
};

}  // namespace hm

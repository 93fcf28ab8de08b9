// ParameterStoryData: the records of the story container (story progress), and their list holder.
#pragma once
#include "state/ParameterRecord.h"

namespace hm {

struct ParameterStoryData : ParameterRecord {};

class ListOfParameterStory {
public:
    // Replaced wholesale when a saved game is loaded; whoever kept the earlier list keeps that one.
    std::shared_ptr<std::vector<ParameterStoryData>> ParameterStoriesList = std::make_shared<std::vector<ParameterStoryData>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<ParameterStoryData>> GetParameterStoriesList() const { return ParameterStoriesList; }
    ParameterStoryData* GetParameterStory(const std::string& searchName) const { return findRecordByName(ParameterStoriesList, searchName); }
};

}  // namespace hm

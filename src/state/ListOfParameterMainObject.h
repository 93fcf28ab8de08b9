// ParameterMainObjectData: the records of the object container (main-screen values), and their list holder.
#pragma once
#include "state/ParameterRecord.h"

namespace hm {

struct ParameterMainObjectData : ParameterRecord {};

class ListOfParameterMainObject {
public:
    // Replaced wholesale when a saved game is loaded; whoever kept the earlier list keeps that one.
    std::shared_ptr<std::vector<ParameterMainObjectData>> ParameterMainObjectList = std::make_shared<std::vector<ParameterMainObjectData>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<ParameterMainObjectData>> GetParameterMainObjectList() const { return ParameterMainObjectList; }
    ParameterMainObjectData* GetParameterMainObject(const std::string& searchName) const { return findRecordByName(ParameterMainObjectList, searchName); }
};

}  // namespace hm

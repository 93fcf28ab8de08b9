// ParameterZukanData: the records of the zukan container (encyclopedia flags), and their list holder.
#pragma once
#include "state/ParameterRecord.h"

namespace hm {

struct ParameterZukanData : ParameterRecord {};

class ListOfParameterZukan {
public:
    // Replaced wholesale when a saved game is loaded; whoever kept the earlier list keeps that one.
    std::shared_ptr<std::vector<ParameterZukanData>> ParameterZukanList = std::make_shared<std::vector<ParameterZukanData>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<ParameterZukanData>> GetParameterZukanList() const { return ParameterZukanList; }
    ParameterZukanData* GetParameterZukan(const std::string& searchName) const { return findRecordByName(ParameterZukanList, searchName); }
};

}  // namespace hm

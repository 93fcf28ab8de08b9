// Reads one numbered parameter (keyword + id in decimal) of a container; an absent one reads false or 0.
#pragma once
#include <string>

#include "platform/ParameterContainer.h"

namespace hm {

class CheckHadItem {
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    std::string keyword;
    int ContentsNumber = 0;
    bool ContentsBool = false;
    int ContentsInt = 0;

    void CheckBool();
    void CheckInt();

private:
    std::string name() const { return keyword + std::to_string(ContentsNumber); }
};

}  // namespace hm

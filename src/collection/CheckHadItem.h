// Reads one numbered parameter (keyword + id in decimal) of a container; an absent one reads false or 0.
#pragma once
#include <string>

#include "platform/params/ParameterContainer.h"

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

// One CheckHadItem read, for the lists and pages that only want the answer.
inline CheckHadItem checkHadItem(const Ref<ParameterContainer>& container, const std::string& keyword, int id) {
    CheckHadItem check;
    check.ParameterContainer = container;
    check.keyword = keyword;
    check.ContentsNumber = id;
    return check;
}
inline bool checkHadBool(const Ref<ParameterContainer>& container, const std::string& keyword, int id) {
    CheckHadItem check = checkHadItem(container, keyword, id);
    check.CheckBool();
    return check.ContentsBool;
}
inline int checkHadInt(const Ref<ParameterContainer>& container, const std::string& keyword, int id) {
    CheckHadItem check = checkHadItem(container, keyword, id);
    check.CheckInt();
    return check.ContentsInt;
}

}  // namespace hm

// Adds to or takes from a numbered count ("Item" + id).
#pragma once
#include <string>

#include "platform/ParameterReference.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class CalcParameter : public StateBehaviour {
    HM_CLASS(CalcParameter)
public:
    IntParameterReference intParameter;
    Ref<hm::ParameterContainer> ParameterContainer;
    int Number = 0;
    std::string keyword;
    bool additon = false;
    bool subtraction = false;

    template <class F> void fields(F& f) {
        f("intParameter", intParameter);
        f("ParameterContainer", ParameterContainer);
        f("Number", Number);
        f("keyword", keyword);
        f("additon", additon);
        f("subtraction", subtraction);
    }

    void onStateBegin() override;

private:
    std::string ItemName;
    int value = 0;
    int result = 0;
};

}  // namespace hm

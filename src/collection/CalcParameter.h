// Adds to or takes from a numbered count ("Item" + id).
#pragma once
#include <string>

#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// When its state begins, joins keyword and the id into a name, reads that integer from the
// container, changes it by Number with saturating arithmetic and writes it back.
class CalcParameter : public StateBehaviour {
    HM_CLASS(CalcParameter)
public:
    IntParameterReference intParameter;
    Ref<hm::ParameterContainer> ParameterContainer;
    int Number = 0;
    std::string keyword;
    bool additon = false;
    // Worked out from the value read, not from the sum, so with both flags a count of 5 and a
    // Number of 2 end at 3.
    bool subtraction = false;

    template <class F> void fields(F& f) {
        f("intParameter", intParameter, "the id whose count changes");
        f("ParameterContainer", ParameterContainer, "the container of counts");
        f("Number", Number, "the amount added or taken");
        f("keyword", keyword, "the count name before the id (Item: Item12)");
        f("additon", additon, "add Number to the count");
        f("subtraction", subtraction, "take Number from the count; wins over additon");
    }

    void onStateBegin() override;

private:
    std::string ItemName;
    // Reset to 0 before each read, so a count the container lacks starts from 0 and not from the
    // previous run's value.
    int value = 0;
    int result = 0;
};

}  // namespace hm

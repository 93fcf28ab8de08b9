#include "collection/CalcParameter.h"

#include "platform/basics/SaturatedInt.h"

namespace hm {

void CalcParameter::onStateBegin() {
    ItemName = keyword + std::to_string(intParameter.value());
    value = 0;
    hm::ParameterContainer* c = ParameterContainer.get();
    if (c) c->tryGetInt(ItemName, value);
    // With neither flag the count stays as it is: writing back an earlier run's result would wipe it.
    result = value;
    if (additon) result = addSaturated(value, Number);
    if (subtraction) result = subtractSaturated(value, Number);
    if (c) c->setInt(ItemName, result);
}

}  // namespace hm

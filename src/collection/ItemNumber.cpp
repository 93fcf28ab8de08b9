/*
 * Writes an answer on every run; a missing container or count reads as 0 and therefore answers
 * true.
 */
#include "collection/ItemNumber.h"

namespace hm {

void ItemNumber::onStateBegin() {
    const int id = intParameter.value();
    int count = 0;
    if (hm::ParameterContainer* c = ParameterContainer.get()) c->tryGetInt(keyword + std::to_string(id), count);
    boolParameter.set(count == 0);
}

}  // namespace hm

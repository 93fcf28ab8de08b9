/*
 * Each read resets its answer first, so an absent parameter or a null container never leaves the
 * previous result standing.
 */
#include "collection/CheckHadItem.h"

namespace hm {

void CheckHadItem::CheckBool() {
    ContentsBool = false;
    if (hm::ParameterContainer* c = ParameterContainer.get()) c->tryGetBool(name(), ContentsBool);
}

void CheckHadItem::CheckInt() {
    ContentsInt = 0;
    if (hm::ParameterContainer* c = ParameterContainer.get()) c->tryGetInt(name(), ContentsInt);
}

}  // namespace hm

/*
 * Marks the children for removal and continues the flow at once, without waiting for them to go.
 */
#include "collection/DestoryContents.h"

#include "collection/ListEntries.h"

namespace hm {

void DestoryContents::onEnter() {
    ListEntries::destroyChildren(engine(), parentcon.get());
    continueFlow();
}

}  // namespace hm

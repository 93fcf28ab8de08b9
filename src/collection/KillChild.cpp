/*
 * Leaves the clearing to the shared list helper, which does nothing when Parent is null.
 */
#include "collection/KillChild.h"

#include "collection/ListEntries.h"

namespace hm {

void KillChild::onStateBegin() { ListEntries::destroyChildren(engine(), Parent.get()); }

}  // namespace hm

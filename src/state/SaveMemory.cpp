/*
 * Inserts the two ids at the front of the log, then cuts its tail, so a 61st entry pushes out the
 * oldest.
 */
#include "state/SaveMemory.h"

#include "state/UserData.h"

namespace hm {

void SaveMemory::onStateBegin() {
    shokuID = FlexItemID.value();
    goseiID = FlexgoseiID.value();
    auto& log = *UserData::listOfMemory(engine()).GetShokuMemorysList();
    ShokuMemory entry;
    entry.shokuID = shokuID;
    entry.goseiID = goseiID;
    log.insert(log.begin(), entry);
    if (log.size() > kLogLength) log.resize(kLogLength);
}

}  // namespace hm

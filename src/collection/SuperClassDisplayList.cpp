/*
 * Clears the content area and clones entries into it; both go through ParentContents, and Contents
 * remembers only the latest clone.
 */
#include "collection/SuperClassDisplayList.h"

#include "collection/ListEntries.h"

namespace hm {

void SuperClassDisplayList::DestroyContents() { ListEntries::destroyChildren(engine(), ParentContents.get()); }

void SuperClassDisplayList::CreatCon() {
    Contents = ListEntries::cloneUnder(engine(), TemplateContents.get(), ParentContents.get());
}

}  // namespace hm

/*
 * Reads the name once per state entry, so a later rename goes unseen until the next.
 */
#include "glue/NameToParameter.h"

#include "glue/NumberedName.h"

namespace hm {

void NameToParameter::onStateBegin() {
    int id = 0;
    if (GameObject* o = named.get(); o && idFromName(o->name(), id)) intParameter.set(id);
}

}  // namespace hm

/*
 * Compares each entry's name with the chosen id as decimal text and switches its mark child to
 * match; entries without that child are skipped.
 */
#include "collection/ChosenMark.h"

namespace hm {

void ChosenMark::mark() {
    GameObject* list = List.get();
    if (!list) return;
    const int chosen = intParameter.value();
    // An id of 0 or below gives an empty name, which hides every mark.
    const std::string name = chosen > 0 ? std::to_string(chosen) : std::string();
    for (const auto& entry : list->children())
        if (GameObject* mark = entry->findChild(Mark)) {
            const bool on = !name.empty() && entry->name() == name;
            // This runs every frame, so setActive is called only on a change.
            if (mark->activeSelf() != on) mark->setActive(on);
        }
}

}  // namespace hm

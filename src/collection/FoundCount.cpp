/*
 * Probes the container once for each id from 1 to end and writes the tally over end as text;
 * without a container the tally is 0.
 */
#include "collection/FoundCount.h"

namespace hm {

int FoundCount::Found(const hm::ParameterContainer& flags, const std::string& keyword, int end) {
    int found = 0;
    for (int id = 1; id <= end; ++id) {
        bool on = false;
        // The lookup must succeed and the stored flag must be true, so a flag stored as false is
        // not counted.
        if (flags.tryGetBool(keyword + std::to_string(id), on) && on) ++found;
    }
    return found;
}

void FoundCount::onStateBegin() {
    const hm::ParameterContainer* flags = ParameterContainer.get();
    const int found = flags ? Found(*flags, keyword, end) : 0;
    if (RichText* t = Text.get()) t->setText(std::to_string(found) + "/" + std::to_string(end));
}

}  // namespace hm

/*
 * Copies numbered flags and counts between two pairs of containers, building each name from its
 * prefix and number.
 */
#include "state/HoldingsCopy.h"

#include <string>

namespace hm {

namespace {

void copyBool(const ParameterContainer* from, ParameterContainer* to, const std::string& name) {
    bool v = false;
    // With no source, v stays false and is still written, which clears an older flag in the
    // target.
    if (from) from->tryGetBool(name, v);
    if (to) to->setBool(name, v);
}
void copyInt(const ParameterContainer* from, ParameterContainer* to, const std::string& name) {
    int v = 0;
    if (from) from->tryGetInt(name, v);
    if (to) to->setInt(name, v);
}

}  // namespace

// Numbering starts at 1, so a bound of 1 or less copies nothing.
void copyHoldings(const HoldingContainers& from, const HoldingTargets& to, int itemNum, int spritNum) {
    for (int n = 1; n < itemNum; ++n) {
        const std::string name = "Item" + std::to_string(n);
        copyBool(from.zukan, to.zukan, name);
        copyInt(from.item, to.item, name);
    }
    for (int n = 1; n < spritNum; ++n) copyBool(from.zukan, to.zukan, "Sprit" + std::to_string(n));
}

}  // namespace hm

#include "state/GlobalParamWrite.h"

#include <string>

namespace hm {

namespace {

// Missing on either side reads as false or 0, and a set of a name the target lacks changes nothing.
void copyBool(const ParameterContainer* from, ParameterContainer* to, const std::string& name) {
    bool v = false;
    if (from) from->tryGetBool(name, v);
    if (to) to->setBool(name, v);
}
void copyInt(const ParameterContainer* from, ParameterContainer* to, const std::string& name) {
    int v = 0;
    if (from) from->tryGetInt(name, v);
    if (to) to->setInt(name, v);
}

}  // namespace

void GlobalParamWrite::onStateBegin() {
    for (int n = 1; n < ItemNum; ++n) {
        const std::string name = "Item" + std::to_string(n);
        copyBool(ZukanParameterContainer.get(), ZukanGlobalParameterContainer.get(), name);
        copyInt(ItemParameterContainer.get(), ItemGlobalParameterContainer.get(), name);
    }
    for (int n = 1; n < spritNum; ++n)
        copyBool(ZukanParameterContainer.get(), ZukanGlobalParameterContainer.get(), "Sprit" + std::to_string(n));
}

}  // namespace hm

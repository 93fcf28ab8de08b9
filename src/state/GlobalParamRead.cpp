#include "state/GlobalParamRead.h"

#include <string>

namespace hm {

namespace {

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

void GlobalParamRead::onStateBegin() {
    for (int n = 1; n < ItemNum; ++n) {
        const std::string name = "Item" + std::to_string(n);
        copyBool(ZukanGlobalParameterContainer.get(), ZukanParameterContainer.get(), name);
        copyInt(ItemGlobalParameterContainer.get(), ItemParameterContainer.get(), name);
    }
    for (int n = 1; n < spritNum; ++n)
        copyBool(ZukanGlobalParameterContainer.get(), ZukanParameterContainer.get(), "Sprit" + std::to_string(n));
}

}  // namespace hm

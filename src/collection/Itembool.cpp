/*
 * The stored flag makes a repeat return early, leaving boolParameter as it was. Without a
 * container nothing can be recorded, so every run counts as the first.
 */
#include "collection/Itembool.h"

namespace hm {

void Itembool::onStateBegin() {
    const std::string name = keyword + std::to_string(intParameter.value());
    ParameterContainer* flags = boolobject ? boolobject->getComponent<ParameterContainer>() : nullptr;
    bool seen = false;
    if (flags) flags->tryGetBool(name, seen);
    if (seen) return;
    boolParameter.set(true);
    if (flags) flags->setBool(name, true);
}

}  // namespace hm

/*
 * Collects the tagged objects afresh each time the state begins, then writes the boolean into each
 * one's container, passing over objects without one.
 */
#include "tree/SeedAutoGlow.h"

#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"

namespace hm {

void SeedAutoGlow::onStateBegin() {
    seeds.clear();
    for (GameObject* o : engine().findAllWithTag(Tag)) seeds.emplace_back(o);
    for (auto& seed : seeds)
        if (GameObject* o = seed.get())
            if (auto* p = o->getComponent<ParameterContainer>()) p->setBool(ParameterName, Switch);
}

}  // namespace hm

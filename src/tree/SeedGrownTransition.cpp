/*
 * Reads the flag from the seed's own container; a missing seed, container or flag counts as not
 * grown, so the state stays.
 */
#include "tree/SeedGrownTransition.h"

#include "state/SeedParameters.h"

namespace hm {

void SeedGrownTransition::test() {
    GameObject* seed = SeedParameter.value();
    ParameterContainer* params = seed ? seed->getComponent<ParameterContainer>() : nullptr;
    bool grown = false;
    if (params) params->tryGetBool(SeedParameters::TimeUP, grown);
    if (grown) transition(nextState);
}

}  // namespace hm

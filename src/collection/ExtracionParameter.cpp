/*
 * Looks the container up afresh on each run and always writes the output, so a missing object,
 * container or value gives 0 and not an earlier result.
 */
#include "collection/ExtracionParameter.h"

namespace hm {

void ExtracionParameter::onStateBegin() {
    GameObject* object = inputSceneobject.value();
    ParameterContainer = object ? object->getComponent<hm::ParameterContainer>() : nullptr;
    int value = 0;
    if (hm::ParameterContainer* c = ParameterContainer.get()) c->tryGetInt(ParamName, value);
    intParameterReference.set(value);
}

}  // namespace hm

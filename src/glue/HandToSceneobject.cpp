/*
 * Resolves the object and its container afresh at each state begin, and writes nothing when either
 * is missing.
 */
#include "glue/HandToSceneobject.h"

#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"

namespace hm {

void HandToSceneobject::onStateBegin() {
    GameObject* object = outputSceneobject.value();
    if (auto* container = object ? object->getComponent<ParameterContainer>() : nullptr)
        container->setInt(ParamName, value.value());
}

}  // namespace hm

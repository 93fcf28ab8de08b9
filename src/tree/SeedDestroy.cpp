/*
 * Hands the owning object to the engine as soon as the state begins.
 */
#include "tree/SeedDestroy.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

void SeedDestroy::onStateBegin() { engine().destroy(gameObject()); }

}  // namespace hm

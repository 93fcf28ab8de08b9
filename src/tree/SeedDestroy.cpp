/*
 * Has the engine destroy the object this state runs on, as soon as the state begins.
 */
#include "tree/SeedDestroy.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace hm {

void SeedDestroy::onStateBegin() { engine().destroy(gameObject()); }

}  // namespace hm

// Every class a scene file may name: the engine's and each subsystem's explicit list.
#pragma once
#include "platform/core/ClassRegistry.h"

namespace hm {

void registerDataClasses(ClassRegistry& registry);
void registerStateClasses(ClassRegistry& registry);
void registerTreeClasses(ClassRegistry& registry);
void registerCollectionClasses(ClassRegistry& registry);
void registerServicesClasses(ClassRegistry& registry);
void registerGlueClasses(ClassRegistry& registry);

// The engine's classes and the game's, in one registry.
void registerGameClasses(ClassRegistry& registry);

}  // namespace hm

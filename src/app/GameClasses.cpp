/*
 * Fills one registry by calling the platform's register function first and then each game
 * subsystem's.
 */
#include "app/GameClasses.h"

namespace hm {

void registerGameClasses(ClassRegistry& registry) {
    registerPlatformClasses(registry);
    registerDataClasses(registry);
    registerStateClasses(registry);
    registerTreeClasses(registry);
    registerCollectionClasses(registry);
    registerServicesClasses(registry);
    registerGlueClasses(registry);
}

}  // namespace hm

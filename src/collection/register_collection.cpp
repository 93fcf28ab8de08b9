#include "platform/ClassRegistry.h"

namespace hm {

void registerCollectionClasses(ClassRegistry& registry) {}

}  // namespace hm

/*
 * Adds the table assets, the registry that selects from them, the family templates and the picture
 * lists to the class registry. Row types such as UIData are not added, only the components that
 * hold them.
 */
#include "data/MasterDataImporter.h"
#include "data/STemplateDataBase.h"
#include "data/SpritesList.h"
#include "platform/core/ClassRegistry.h"

namespace hm {

void registerDataClasses(ClassRegistry& registry) {
    registry.add<UI>();
    registry.add<tutorial>();
    registry.add<tentacles>();
    registry.add<Sprits>();
    registry.add<Storys>();
    registry.add<memos>();
    registry.add<woods>();
    registry.add<storylines>();
    registry.add<chaptermaps>();
    registry.add<translations>();
    registry.add<MasterDataImporter>();
    registry.add<STemplate>();
    registry.add<STemplateDataBase>();
    registry.add<SpritesList>();
}

}  // namespace hm

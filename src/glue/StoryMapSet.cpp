/*
 * Records progress when a chapter ends, copies its map row into parameters and flags the last
 * chapter.
 */
#include "glue/StoryMapSet.h"

#include "data/MasterDataImporter.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

void StoryMapSet::onEnter() {
    MasterDataImporter* registry = MasterDataImporter::From(impoter);
    Flowchart* chart = flowchart();
    const int chapter = chart ? chart->getInt(chapterVariable) : 0;
    if (registry && chapter > 0) {
        // With 3 saved, chapter 4 is recorded, while 3 or 2 leaves the parameters alone.
        if (StorySave.value() < chapter) {
            StorySave.set(chapter);
            // A chapter with no map row leaves the map as it stands.
            if (const chaptermapsData* map = registry->Getchaptermaps(chapter)) {
                MapChara.set(map->MapChara());
                MapObject.set(map->MapObject());
                engelHP.set(map->EngelHP());
            }
        }
        // Also runs for a chapter read again. If rows end at 12, chapter 12 gives true and 11
        // false.
        if (chart && !lastVariable.empty())
            chart->setBool(lastVariable, registry->Getchaptermaps(chapter) && !registry->Getchaptermaps(chapter + 1));
    }
    continueFlow();
}

}  // namespace hm

/*
 * Every getter finds its row afresh through the importer's registry; with no importer, registry or
 * matching row, numbers read 0 and texts read empty.
 */
#include "data/InfoOfStory.h"

namespace hm {

const StorysData& InfoOfStory::row() {
    script = MasterDataImporter::From(impoter);
    return rowOrEmpty(script ? script->GetStorys(ID) : nullptr);
}

int InfoOfStory::StoryIcon() { return row().Icon(); }

std::string InfoOfStory::StoryName() { return row().Name(); }

std::string InfoOfStory::StoryMap1() { return row().Map1(); }

std::string InfoOfStory::StoryMap2() { return row().Map2(); }

int InfoOfStory::SpritPrice() { return row().Spritprice(); }

}  // namespace hm

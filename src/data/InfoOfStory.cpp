#include "data/InfoOfStory.h"

namespace hm {

// The table's Japanese cell, or its translation in the registry's language. row() has fetched script.
std::string InfoOfStory::translated(const char* column, const std::string& japanese) const {
    return script ? script->Translated("Storys", ID, column, japanese) : japanese;
}

const StorysData& InfoOfStory::row() {
    script = MasterDataImporter::From(impoter);
    return rowOrEmpty(script ? script->GetStorys(ID) : nullptr);
}

int InfoOfStory::StoryIcon() { return row().Icon(); }

std::string InfoOfStory::StoryName() { return translated("name", row().Name()); }

std::string InfoOfStory::StoryMap1() { return translated("map1", row().Map1()); }

std::string InfoOfStory::StoryMap2() { return translated("map2", row().Map2()); }

int InfoOfStory::SpritPrice() { return row().Spritprice(); }

}  // namespace hm

// One story chapter's columns. Made for one use: set ID and impoter, then call.
#pragma once
#include <string>

#include "data/MasterDataImporter.h"

namespace hm {

class InfoOfStory {
public:
    int ID = 0;
    GameObjectRef impoter;

    // The spirit id that belongs to the story.
    int StoryIcon();
    std::string StoryName();
    std::string StoryMap1();
    std::string StoryMap2();
    int SpritPrice();

private:
    std::string translated(const char* column, const std::string& japanese) const;
    const StorysData& row();
    Ref<MasterDataImporter> script;
};

}  // namespace hm

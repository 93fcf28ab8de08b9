#include "data/InfoOfStory.h"

namespace hm {

const StorysData* InfoOfStory::row() {
    script = MasterDataImporter::From(impoter);
    return script ? script->GetStorys(ID) : nullptr;
}

int InfoOfStory::StoryIcon() {
    const StorysData* r = row();
    return r ? r->Icon() : 0;
}

std::string InfoOfStory::StoryName() {
    const StorysData* r = row();
    return r ? r->Name() : std::string();
}

std::string InfoOfStory::StoryMap1() {
    const StorysData* r = row();
    return r ? r->Map1() : std::string();
}

std::string InfoOfStory::StoryMap2() {
    const StorysData* r = row();
    return r ? r->Map2() : std::string();
}

int InfoOfStory::SpritPrice() {
    const StorysData* r = row();
    return r ? r->Spritprice() : 0;
}

}  // namespace hm

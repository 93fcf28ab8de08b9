/*
 * Advances the story memo in two independent steps: it opens one more chapter, then registers the
 * spirit of the story named by StoryID. The chapter just opened does not decide which spirit that
 * is.
 */
#include "collection/TimeUpSet.h"
#include "state/StoryParameters.h"
#include "tree/MainValuesParameters.h"

#include <string>

#include "data/InfoOfStory.h"

namespace hm {

void TimeUpSet::onEnter() {
    ParameterContainer* story = StoryParameterContainer.get();
    // Only the first chapter still locked opens; a flag the container lacks counts as locked, so the
    // scan stops there and creates nothing.
    for (int i = 1; i <= end; ++i) {
        const std::string name = "Story" + std::to_string(i);
        // Reset per chapter, so an earlier chapter's true cannot be taken for this one's.
        StoryBool = false;
        if (story) story->tryGetBool(name, StoryBool);
        if (!StoryBool) {
            // If Story1 and Story2 are set and end is 5, Story3 opens and Story4 waits for a later
            // run.
            if (story) story->setBool(name, true);
            break;
        }
    }

    int storyId = 0;
    if (story) story->tryGetInt(StoryParameters::StoryID, storyId);
    InfoOfStory info;
    info.ID = storyId;
    info.impoter = impoter;
    const int sprit = info.StoryIcon();

    const std::string name = "Sprit" + std::to_string(sprit);
    ZukanBool = false;
    ParameterContainer* zukan = ZukanParameterContainer.get();
    if (zukan) zukan->tryGetBool(name, ZukanBool);
    if (!ZukanBool) {
        if (zukan) zukan->setBool(name, true);
        if (ParameterContainer* item = ItemparameterContainer.get()) {
            // The id is written before the flag, so a reader that sees itemUI set finds this
            // spirit's id.
            item->setInt(MainValuesParameters::SpritID, sprit);
            item->setBool(MainValuesParameters::itemUI, true);
        }
    }
    continueFlow();
}

}  // namespace hm

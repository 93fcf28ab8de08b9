/*
 * Gives a story lookup the id and the registry object, then copies its StoryIcon result to the
 * output.
 */
#include "collection/ParameterFromDatabase.h"

#include "data/InfoOfStory.h"

namespace hm {

void ParameterFromDatabase::onStateBegin() {
    InfoOfStory story;
    story.ID = inParameter.value();
    story.impoter = impoter;
    outParameter.set(story.StoryIcon());
}

}  // namespace hm

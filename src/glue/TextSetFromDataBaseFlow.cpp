#include "glue/TextSetFromDataBaseFlow.h"

#include "data/InfoOfStory.h"

namespace hm {

void TextSetFromDataBaseFlow::onEnter() {
    InfoOfStory story;
    story.ID = ID;
    story.impoter = impoter;
    // Story texts have one language: the registry's choice does not apply.
    std::string text;
    switch (SetStory) {
        case setStory::Map2: text = story.StoryMap2(); break;
        case setStory::Map1: text = story.StoryMap1(); break;
        case setStory::Name: text = story.StoryName(); break;
    }
    if (auto* label = Text.get()) label->setText(text);
    continueFlow();
}

}  // namespace hm

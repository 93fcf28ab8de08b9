/*
 * Builds a temporary InfoOfStory from the command's fields, asks it for the chosen text and moves
 * the flowchart on, even when there is no label.
 */
#include "glue/TextSetFromDataBaseFlow.h"

#include "data/InfoOfStory.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

void TextSetFromDataBaseFlow::onEnter() {
    InfoOfStory story;
    Flowchart* chart = flowchart();
    // A named variable wins over ID, which also serves when no flowchart is found.
    story.ID = !IDVariable.empty() && chart ? chart->getInt(IDVariable) : ID;
    story.impoter = impoter;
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

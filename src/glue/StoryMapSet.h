// The end of a chapter read for the first time: the story moves on to it, and the main screen's map
// takes the chapter's values from the chapter-map table. A chapter read again changes nothing. Also
// says whether the chapter is the story's last (no map row follows it).
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class StoryMapSet : public Command {
    HM_CLASS(StoryMapSet)
public:
    GameObjectRef impoter;
    std::string chapterVariable = "chapter";
    IntParameterReference StorySave;
    IntParameterReference MapChara;
    IntParameterReference MapObject;
    IntParameterReference engelHP;
    // Set on the flowchart: true when the chapter is the story's last.
    std::string lastVariable;

    template <class F> void fields(F& f) {
        f("impoter", impoter, "the object holding the table registry");
        f("chapterVariable", chapterVariable, "the flowchart integer variable holding the chapter's story id");
        f("StorySave", StorySave, "the last chapter read to its end");
        f("MapChara", MapChara, "the map's figures");
        f("MapObject", MapObject, "the map's things");
        f("engelHP", engelHP, "the angel's strength");
        f("lastVariable", lastVariable, "a flowchart boolean variable set to whether this is the last chapter");
    }

    void onEnter() override;
};

}  // namespace hm

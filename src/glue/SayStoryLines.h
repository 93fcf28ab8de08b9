// Plays a chapter's lines from the story-lines table, one tap at a time, in the registry's language:
// the chapter is a flowchart variable, so one reader plays every chapter. The mark under a line says
// whether more follow. A chapter without lines goes straight on.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/basics/RuntimeOnly.h"
#include "platform/draw/TextComponent.h"
#include "platform/graphs/flow/Command.h"
#include "platform/graphs/flow/Dialogue.h"

namespace hm {

class MasterDataImporter;

class SayStoryLines : public Command {
    HM_CLASS(SayStoryLines)
public:
    Ref<Dialogue> dialogue;
    GameObjectRef impoter;
    std::string chapterVariable = "chapter";
    Ref<TextComponent> mark;
    std::string moreMark = "▼";
    std::string lastMark = "■";
    // The interface-text row that names the keeper.
    int keeperTextID = 750;

    template <class F> void fields(F& f) {
        f("dialogue", dialogue, "the Dialogue component that shows the lines");
        f("impoter", impoter, "the object holding the table registry");
        f("chapterVariable", chapterVariable, "the flowchart integer variable holding the chapter's story id");
        f("mark", mark, "the label under a line that says whether more follow");
        f("moreMark", moreMark, "the mark while more lines follow");
        f("lastMark", lastMark, "the mark under the chapter's last line");
        f("keeperTextID", keeperTextID, FieldKind::text("UI"), "the UI text id of the keeper's name");
    }

    void onEnter() override;
    void onDialogueTap() override;
    void onExit() override;

    // Who a speaker cell names, in the registry's language: empty for narration, the keeper from the
    // UI table, "sprit:N" and "item:N" by the spirit's or creature's name. Anything else shows as written.
    static std::string SpeakerName(MasterDataImporter& registry, const GameObjectRef& importer, const std::string& speaker,
                                   int keeperTextID);

private:
    void showNext();
    struct Running {
        std::vector<std::pair<std::string, std::string>> lines;  // speaker, line
        size_t next = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

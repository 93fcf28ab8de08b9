// A flowchart command that writes a story's title or one of its map texts, in the registry's language,
// into a label. The story is ID, or the value of a flowchart variable when IDVariable names one (one
// reader plays every chapter).
#pragma once
#include <span>
#include <string>

#include "data/ImporterDefault.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

// The values index the names below, so both must keep the same order: Map2 is 2 and names[2] is
// "Map2".
enum class setStory { Name = 0, Map1 = 1, Map2 = 2 };
inline std::span<const char* const> hmEnumNames(setStory) {
    static const char* const names[] = {"Name", "Map1", "Map2"};
    return names;
}

class TextSetFromDataBaseFlow : public Command {
    HM_CLASS(TextSetFromDataBaseFlow)
public:
    setStory SetStory = setStory::Name;
    Ref<RichText> Text;
    GameObjectRef impoter;
    int ID = 0;
    std::string IDVariable;
    template <class F> void fields(F& f) {
        f("SetStory", SetStory, "which story text: its Name, Map1 or Map2");
        f("Text", Text, "the label filled");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("ID", ID, FieldKind::text("Storys"), "the story id");
        f("IDVariable", IDVariable, "a flowchart integer variable holding the story id (empty: ID)");
    }

    TextSetFromDataBaseFlow() = default;
    TextSetFromDataBaseFlow(const TextSetFromDataBaseFlow& o)
        : Command(o), SetStory(o.SetStory), Text(o.Text), impoter(o.impoter), ID(o.ID), IDVariable(o.IDVariable) {}

    // Moves the flow on even when there is no label to fill.
    void onEnter() override;
};

}  // namespace hm

// A dialogue box: the line being said and who says it. Labels given to it show them (empty while no
// line is shown). A tap on its object lets the Say command that shows the line go on.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/draw/TextComponent.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class Dialogue : public Component {
    HM_CLASS(Dialogue)
public:
    std::string speaker;
    std::string text;
    bool visible = false;
    Ref<TextComponent> textLabel;
    Ref<TextComponent> speakerLabel;
    template <class F> void fields(F& f) {
        f("speaker", speaker, "the speaker shown now");
        f("text", text, "the line shown now");
        f("visible", visible, "whether the box shows");
        f("textLabel", textLabel, "the label that shows the line (none: drawn by the box itself)");
        f("speakerLabel", speakerLabel, "the label that shows the speaker");
    }

    // Shows a line; a tap then continues `waiting` (none: the line just stays).
    void show(std::string who, std::string line, Command* waiting) {
        speaker = std::move(who);
        text = std::move(line);
        visible = true;
        running_.waiting = waiting;
        ++running_.linesShown;
        showOnLabels();
    }
    void hide() {
        visible = false;
        running_.waiting.reset();
        showOnLabels();
    }
    bool waitingForTap() const { return running_.waiting.get() != nullptr; }
    int linesShown() const { return running_.linesShown; }

    void onPointerClick() override {
        Command* c = running_.waiting.get();
        running_.waiting.reset();
        if (c) c->onDialogueTap();
    }

private:
    void showOnLabels() {
        if (auto* l = textLabel.get()) l->setText(visible ? text : std::string());
        if (auto* l = speakerLabel.get()) l->setText(visible ? speaker : std::string());
    }
    // A clone shows the same line but waits for no command.
    struct Running {
        Ref<Command> waiting;
        int linesShown = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

// A dialogue box: the line being said and who says it. Labels given to it show them (empty while no
// line is shown). A tap on its object lets the Say command that shows the line go on.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextComponent.h"
#include "platform/flow/Command.h"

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

    Dialogue() = default;
    // A clone shows the same line but waits for no command.
    Dialogue(const Dialogue& other)
        : Component(other), speaker(other.speaker), text(other.text), visible(other.visible),
          textLabel(other.textLabel), speakerLabel(other.speakerLabel) {}

    // Shows a line; a tap then continues `waiting` (none: the line just stays).
    void show(std::string who, std::string line, Command* waiting) {
        speaker = std::move(who);
        text = std::move(line);
        visible = true;
        waiting_ = waiting;
        ++linesShown_;
        showOnLabels();
    }
    void hide() {
        visible = false;
        waiting_.reset();
        showOnLabels();
    }
    bool waitingForTap() const { return waiting_.get() != nullptr; }
    int linesShown() const { return linesShown_; }

    void onPointerClick() override {
        Command* c = waiting_.get();
        waiting_.reset();
        if (c) c->continueFlow();
    }

private:
    void showOnLabels() {
        if (auto* l = textLabel.get()) l->setText(visible ? text : std::string());
        if (auto* l = speakerLabel.get()) l->setText(visible ? speaker : std::string());
    }
    Ref<Command> waiting_;
    int linesShown_ = 0;
};

}  // namespace hm

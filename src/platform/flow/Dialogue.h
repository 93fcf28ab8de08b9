// A dialogue box: the line being said and who says it, for the front end to draw. A tap on its object
// lets the Say command that shows the line go on.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/flow/Command.h"

namespace hm {

class Dialogue : public Component {
    HM_CLASS(Dialogue)
public:
    std::string speaker;
    std::string text;
    bool visible = false;
    template <class F> void fields(F& f) {
        f("speaker", speaker);
        f("text", text);
        f("visible", visible);
    }

    Dialogue() = default;
    // A clone shows the same line but waits for no command.
    Dialogue(const Dialogue& other) : Component(other), speaker(other.speaker), text(other.text), visible(other.visible) {}

    // Shows a line; a tap then continues `waiting` (none: the line just stays).
    void show(std::string who, std::string line, Command* waiting) {
        speaker = std::move(who);
        text = std::move(line);
        visible = true;
        waiting_ = waiting;
        ++linesShown_;
    }
    void hide() {
        visible = false;
        waiting_.reset();
    }
    bool waitingForTap() const { return waiting_.get() != nullptr; }
    int linesShown() const { return linesShown_; }

    void onPointerClick() override {
        Command* c = waiting_.get();
        waiting_.reset();
        if (c) c->continueFlow();
    }

private:
    Ref<Command> waiting_;
    int linesShown_ = 0;
};

}  // namespace hm

// Shows a line of dialogue in a dialogue box and goes on when the player taps it (or at once when it
// does not wait). "{$name}" in the text shows a flowchart variable. The box hides the line as the command ends, unless told to keep it.
#pragma once
#include "platform/graphs/flow/Command.h"
#include "platform/graphs/flow/Dialogue.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

class Say : public Command {
    HM_CLASS(Say)
public:
    Ref<Dialogue> dialogue;
    std::string speaker;
    std::string text;
    bool waitForTap = true;
    bool keepShown = false;

    template <class F> void fields(F& f) {
        f("dialogue", dialogue, "the Dialogue component that shows the line");
        f("speaker", speaker, "the name shown above the line");
        f("text", text, "the line; \"{$name}\" shows a flowchart variable");
        f("waitForTap", waitForTap, "go on only once the player taps the line");
        f("keepShown", keepShown, "leave the line on screen after going on");
    }

    void onEnter() override {
        Dialogue* d = dialogue.get();
        // Without a box there is nobody to tap: the flow goes on rather than hang.
        if (!d) {
            continueFlow();
            return;
        }
        d->show(speaker, flowchart()->substitute(text), waitForTap ? this : nullptr);
        if (!waitForTap) continueFlow();
    }
    void onExit() override {
        if (Dialogue* d = dialogue.get(); d && !keepShown) d->hide();
    }
};

}  // namespace hm

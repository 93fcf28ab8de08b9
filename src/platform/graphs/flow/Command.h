// The base of every flowchart command: a component on the flowchart's object, placed in its blocks.
// The flowchart runs onEnter when the command's turn comes; the command calls continueFlow when it is
// done (at once, or later from onUpdate or a callback), which runs onExit and then the next command,
// in the same frame.
#pragma once
#include <memory>

#include "platform/core/Component.h"

namespace hm {

class Flowchart;
struct BlockRun;

class Command : public Component {
public:
    static constexpr const char* kClassName = "Command";
    bool runsInFrameLoop() const override { return false; }

    // The command's turn. The default goes straight on.
    virtual void onEnter() { continueFlow(); }
    // Every frame while the command is running and has not continued.
    virtual void onUpdate() {}
    // Runs when the command continues, before the next command enters.
    virtual void onExit() {}
    // The player tapped the dialogue box showing this command's line. The default goes on; a command
    // that shows several lines in turn shows the next.
    virtual void onDialogueTap() { continueFlow(); }

    // Done: the flowchart runs onExit and moves to the next command. Does nothing when the command is
    // not running (its block was stopped, or it already continued).
    void continueFlow();
    // As continueFlow, but goes on at another command of the same block (if and else use it).
    void continueAt(int commandIndex);

    // How the command nests: if opens a branch, else divides it, end closes it.
    enum class Nesting { None, Open, Divide, Close };
    virtual Nesting nesting() const { return Nesting::None; }

    Flowchart* flowchart() const;
    // The running command's place in its block, or -1.
    int commandIndex() const;
    bool running() const;

private:
    friend class Flowchart;
    // Where it runs now; a clone is not running anywhere.
    struct Running {
        std::weak_ptr<Component> flowchart;
        std::weak_ptr<BlockRun> run;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

// A flowchart: named blocks of commands and named variables, on one object.
//
// A block starts when the flowchart starts (onStart), when a message it waits for arrives, when a
// Call command or the game executes it. Its commands run one after another: each enters, and the
// block moves on when it continues (see Command.h), so a run of commands that continue at once
// finishes within one frame. A block that is already running is not started again. Waiting commands
// get onUpdate in the flowchart's update, blocks in the order they started.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LoadCheck.h"
#include "platform/core/MessageReceiver.h"
#include "platform/core/Ref.h"
#include "platform/graphs/flow/Command.h"
#include "platform/graphs/flow/FlowVariable.h"

namespace hm {

struct Block {
    std::string name;
    // Starts when the flowchart starts.
    bool onStart = false;
    // Starts when a message of this name arrives; empty: none.
    std::string message;
    std::vector<Ref<Command>> commands;

    template <class F> void fields(F& f) {
        f("name", name, "the block's name, for Call and messages");
        f("onStart", onStart, "the block runs when the flowchart starts");
        f("message", message, FieldKind::waitedMessage(), "the message that starts the block (empty: none)");
        f("commands", commands, "the commands run in order, components of this object");
    }
};

struct BlockRun {
    int block = -1;
    int index = -1;
    Command* current = nullptr;
    bool entering = false;
    bool stopped = false;
    int next = -1;  // set when the current command continued during its onEnter
    std::function<void()> onFinish;
};

class Flowchart : public Component, public MessageReceiver, public LoadCheck {
    HM_CLASS(Flowchart)
public:
    // Commands run in one frame before the flowchart reports a runaway loop and stops the block.
    static constexpr int kMaxStepsPerFrame = 10000;

    std::vector<FlowVariable> variables;
    std::vector<Block> blocks;
    template <class F> void fields(F& f) {
        f("variables", variables, "the flowchart's variables with their starting values");
        f("blocks", blocks, "the flowchart's blocks of commands");
    }

    void start() override;
    void update() override;
    void onDestroy() override { stopAll(); }

    // Variables by name. A name that is not a variable of that type reads 0, false or empty, and a set
    // of it changes nothing (and answers false).
    FlowVariable* findVariable(std::string_view name);
    int getInt(std::string_view name) const;
    bool getBool(std::string_view name) const;
    std::string getString(std::string_view name) const;
    bool setInt(std::string_view name, int value);
    bool setBool(std::string_view name, bool value);
    bool setString(std::string_view name, std::string value);

    // The text with every "{$name}" replaced by that variable's value ("{$taps} taps" -> "3 taps").
    std::string substitute(std::string_view text) const;

    const Block* findBlock(std::string_view name) const;
    // Starts a block; false when there is no such block or it is already running. onFinish runs when
    // the block reaches its end (not when it is stopped).
    bool executeBlock(std::string_view name, std::function<void()> onFinish = {});
    bool isRunning(std::string_view blockName) const;
    bool anyRunning() const { return !running_.runs.empty(); }
    void stopBlock(std::string_view name);
    void stopAll();
    // Starts every block that waits for this message.
    void receiveMessage(std::string_view message) override;
    void sendMessage(std::string_view message) { receiveMessage(message); }

    void checkLoaded(std::vector<LoadProblem>& problems) const override;

    // For commands.
    void continueCommand(Command& command, int target);
    // The index of the command that closes the if or else at `from` (an Else or End at the same
    // depth), or the block's end.
    int matchingClose(const Command& opener, bool elseCloses) const;
    const BlockRun* runOf(const Command& command) const;

private:
    int indexOf(std::string_view name) const;
    void runFrom(const std::shared_ptr<BlockRun>& run, int index);
    void finish(const std::shared_ptr<BlockRun>& run);
    template <class Fn>
    void call(Command& c, const char* hook, Fn&& fn);
    bool countStep();

    // A clone has the same blocks and variables, and nothing running.
    struct Running {
        std::vector<std::shared_ptr<BlockRun>> runs;
        long stepFrame = -1;
        int stepsThisFrame = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

/*
 * Runs a flowchart's blocks, each as a BlockRun that records the current command. executeBlock
 * makes the run, runFrom enters commands until one waits, and continueCommand takes it up again
 * when that command is done; finish ends it. Commands may start, stop or continue blocks from
 * inside their own hooks, so a run is shared by pointer and its stopped flag tells callers further
 * up the stack to leave it alone.
 */
#include "platform/graphs/flow/Flowchart.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/graphs/flow/Call.h"
#include "platform/graphs/fsm/StateMachine.h"

namespace hm {

// ---- Command ----

Flowchart* Command::flowchart() const { return static_cast<Flowchart*>(running_.flowchart.lock().get()); }

// False as soon as the command has continued, because continueCommand clears current, and also
// once the run itself is gone.
bool Command::running() const {
    auto run = running_.run.lock();
    return run && !run->stopped && run->current == this;
}

int Command::commandIndex() const {
    auto run = running_.run.lock();
    return run && run->current == this ? run->index : -1;
}

// -1 stands for the command after this one.
void Command::continueFlow() {
    if (Flowchart* f = flowchart()) f->continueCommand(*this, -1);
}

void Command::continueAt(int commandIndex) {
    if (Flowchart* f = flowchart()) f->continueCommand(*this, commandIndex);
}

// ---- Flowchart ----

int Flowchart::indexOf(std::string_view name) const {
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].name == name) return int(i);
    return -1;
}

const Block* Flowchart::findBlock(std::string_view name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &blocks[size_t(i)];
}

FlowVariable* Flowchart::findVariable(std::string_view name) {
    for (auto& v : variables)
        if (v.name == name) return &v;
    return nullptr;
}

namespace {
// The first variable of that name decides: if its type differs the result is null, which getters
// turn into 0, false or an empty string and setters into a false return.
const FlowVariable* typed(const std::vector<FlowVariable>& vars, std::string_view name, FlowVariableType type) {
    for (auto& v : vars)
        if (v.name == name) return v.type == type ? &v : nullptr;
    return nullptr;
}
}  // namespace

int Flowchart::getInt(std::string_view name) const {
    auto* v = typed(variables, name, FlowVariableType::Int);
    return v ? v->intValue : 0;
}
bool Flowchart::getBool(std::string_view name) const {
    auto* v = typed(variables, name, FlowVariableType::Bool);
    return v && v->boolValue;
}
std::string Flowchart::getString(std::string_view name) const {
    auto* v = typed(variables, name, FlowVariableType::String);
    return v ? v->stringValue : std::string();
}
bool Flowchart::setInt(std::string_view name, int value) {
    // The cast is sound because this method is not const, so the variables it points into are not
    // either.
    auto* v = const_cast<FlowVariable*>(typed(variables, name, FlowVariableType::Int));
    if (v) v->intValue = value;
    return v != nullptr;
}
bool Flowchart::setBool(std::string_view name, bool value) {
    auto* v = const_cast<FlowVariable*>(typed(variables, name, FlowVariableType::Bool));
    if (v) v->boolValue = value;
    return v != nullptr;
}
bool Flowchart::setString(std::string_view name, std::string value) {
    auto* v = const_cast<FlowVariable*>(typed(variables, name, FlowVariableType::String));
    if (v) v->stringValue = std::move(value);
    return v != nullptr;
}

std::string Flowchart::substitute(std::string_view text) const {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find("{$", i);
        const size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // Without an opening or a closing mark, the rest is copied as written.
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        // In "Hi {$n}!" open is 3 and close is 6, so the name is the one character at 5 and the
        // scan resumes at 7. Inserted values are not scanned again.
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const FlowVariable* v = nullptr;
        for (auto& x : variables)
            if (x.name == name) v = &x;
        if (!v) out += text.substr(open, close - open + 1);  // not a variable: left as written
        else if (v->type == FlowVariableType::Int) out += std::to_string(v->intValue);
        else if (v->type == FlowVariableType::Bool) out += v->boolValue ? "true" : "false";
        else out += v->stringValue;
        i = close + 1;
    }
    return out;
}

// A block runs up to its first waiting command before the next one starts, and one that an earlier
// block already set going is not started twice.
void Flowchart::start() {
    for (auto& b : blocks)
        if (b.onStart) executeBlock(b.name);
}

// An unknown name gives -1, which matches no run, as executeBlock makes runs only for found
// blocks.
bool Flowchart::isRunning(std::string_view blockName) const {
    const int i = indexOf(blockName);
    return std::any_of(running_.runs.begin(), running_.runs.end(), [i](auto& r) { return r->block == i; });
}

// False when the block is unknown or already running; onFinish is then dropped without being
// called. On true the block may already have finished and called it.
bool Flowchart::executeBlock(std::string_view name, std::function<void()> onFinish) {
    const int i = indexOf(name);
    if (i < 0) {
        engine().log().error(fmt::format("Flowchart on {}: no block \"{}\"", gameObject().path(), name));
        return false;
    }
    if (isRunning(name)) return false;
    auto run = std::make_shared<BlockRun>();
    run->block = i;
    run->onFinish = std::move(onFinish);
    // Listed before its first command enters, so a command that tries to start its own block again
    // is refused.
    running_.runs.push_back(run);
    runFrom(run, 0);
    return true;
}

// Neither the current command's onExit nor the run's onFinish is called. The flag is set as well
// as the run removed, because runFrom or update may still hold the run.
void Flowchart::stopBlock(std::string_view name) {
    const int i = indexOf(name);
    for (auto& r : running_.runs)
        if (r->block == i) r->stopped = true;
    std::erase_if(running_.runs, [](auto& r) { return r->stopped; });
}

void Flowchart::stopAll() {
    for (auto& r : running_.runs) r->stopped = true;
    running_.runs.clear();
}

void Flowchart::receiveMessage(std::string_view message) {
    // An empty message would match the blocks that have none set.
    if (message.empty()) return;
    // Names are gathered first, so the walk over blocks is over before any command runs.
    std::vector<std::string> waiting;
    for (auto& b : blocks)
        if (b.message == message) waiting.push_back(b.name);
    for (auto& name : waiting) executeBlock(name);
}

// Runs a command's hook and logs what it throws, so one failing command does not break the frame.
// A command whose onEnter throws before continuing stays current, and its block waits on it.
template <class Fn>
void Flowchart::call(Command& c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine().log().error(fmt::format("{} on {}: {} failed: {}", c.className(), gameObject().path(), hook, e.what()));
    } catch (...) {
        engine().log().error(fmt::format("{} on {}: {} failed", c.className(), gameObject().path(), hook));
    }
}

// The count is shared by all blocks of this flowchart and starts again with each new frame.
bool Flowchart::countStep() {
    const long frame = engine().frameCount();
    if (frame != running_.stepFrame) {
        running_.stepFrame = frame;
        running_.stepsThisFrame = 0;
    }
    return ++running_.stepsThisFrame <= kMaxStepsPerFrame;
}

// Commands that continue within onEnter are handled by this loop instead of by recursion: if 0 and
// 1 continue at once and 2 waits, next is 1, then 2, then stays -1 and the loop returns.
void Flowchart::runFrom(const std::shared_ptr<BlockRun>& run, int index) {
    const auto& commands = blocks[size_t(run->block)].commands;
    while (!run->stopped) {
        if (index < 0 || index >= int(commands.size())) {
            finish(run);
            return;
        }
        // Stops a block that would never wait, such as one that keeps calling itself. Skipped
        // commands count too, as this comes before the check below.
        if (!countStep()) {
            engine().log().error(fmt::format("Flowchart on {}: block \"{}\" ran more than {} commands in one frame, stopped",
                                             gameObject().path(), blocks[size_t(run->block)].name, kMaxStepsPerFrame));
            run->stopped = true;
            std::erase(running_.runs, run);
            return;
        }
        Command* c = commands[size_t(index)].get();
        if (!c || !c->enabled()) {
            ++index;
            continue;
        }
        run->index = index;
        run->current = c;
        // Clears the previous command's target, so that -1 afterwards means this one has not asked
        // to go on.
        run->next = -1;
        // Set before onEnter, because continueFlow finds its flowchart and run through these two.
        c->running_.flowchart = weak_from_this();
        c->running_.run = run;
        if (const Engine::GraphTrace& trace = engine().graphTrace()) {
            trace(fmt::format("frame {}: {} Flowchart: block {}: {}", engine().frameCount(), graphPlace(gameObject()),
                              blocks[size_t(run->block)].name, graphPartName(*c)));
        }
        // Tells continueCommand to leave its target in next rather than start a second loop inside
        // this one.
        run->entering = true;
        call(*c, "onEnter", [c] { c->onEnter(); });
        run->entering = false;
        // Also taken when onEnter ended the run, since finish leaves next at -1.
        if (run->next < 0) return;  // the command waits and continues later
        index = run->next;
    }
}

// Calls from a command that is no longer current are ignored, so continuing twice moves the block
// on only once.
void Flowchart::continueCommand(Command& command, int target) {
    auto run = command.running_.run.lock();
    if (!run || run->stopped || run->current != &command) return;
    if (target < 0) target = run->index + 1;
    // Cleared before onExit, so a continueFlow made from there does nothing instead of running
    // onExit again.
    run->current = nullptr;
    call(command, "onExit", [&command] { command.onExit(); });
    if (run->stopped) return;
    // Past the last command the block is done now, even in the middle of an onEnter.
    if (target >= int(blocks[size_t(run->block)].commands.size())) {
        // Call's Stop mode relies on this: the run is off the list when continueAt returns, so its
        // executeBlock can start the same block over.
        finish(run);
        return;
    }
    if (run->entering) {
        run->next = target;
        return;
    }
    // Reached when the command continues after its onEnter returned, from onUpdate or a callback.
    runFrom(run, target);
}

// The run leaves the list before onFinish, so the callback may start the same block again. Pass a
// pointer of your own, not an element of running_.runs, which the erase would pull away.
void Flowchart::finish(const std::shared_ptr<BlockRun>& run) {
    run->stopped = true;
    std::erase(running_.runs, run);
    if (run->onFinish) run->onFinish();
}

void Flowchart::update() {
    // A copy, because onUpdate may start or stop blocks and so change the list. A block started
    // during this pass gets its first onUpdate in the next one.
    auto runs = running_.runs;
    for (auto& run : runs) {
        if (run->stopped || !run->current || run->entering) continue;
        // The waiting command is fetched through its reference again: it may have been destroyed since
        // it entered, and then nothing is left to continue the block.
        const auto& commands = blocks[size_t(run->block)].commands;
        Command* c = run->index < int(commands.size()) ? commands[size_t(run->index)].get() : nullptr;
        // Only addresses are compared, so a destroyed command is not touched. current is not null
        // here, so a null c ends the run too, without onFinish.
        if (c != run->current) {
            run->stopped = true;
            std::erase(running_.runs, run);
            continue;
        }
        call(*c, "onUpdate", [c] { c->onUpdate(); });
    }
}

// Null once the command has continued. The pointer is good only while the run lives.
const BlockRun* Flowchart::runOf(const Command& command) const {
    auto run = command.running_.run.lock();
    return run && run->current == &command ? run.get() : nullptr;
}

// For If, Say, If, End, Else, End at 0 to 5, the opener at 0 gets 4 with elseCloses and 5 without,
// as the inner pair at 2 and 3 cancels out. Gives -1 if the opener is not current, so ask before
// continuing.
int Flowchart::matchingClose(const Command& opener, bool elseCloses) const {
    const BlockRun* run = runOf(opener);
    if (!run) return -1;
    const auto& commands = blocks[size_t(run->block)].commands;
    int depth = 0;
    for (int i = run->index + 1; i < int(commands.size()); ++i) {
        Command* c = commands[size_t(i)].get();
        if (!c) continue;
        switch (c->nesting()) {
            case Command::Nesting::Open: ++depth; break;
            case Command::Nesting::Divide:
                if (depth == 0 && elseCloses) return i;
                break;
            case Command::Nesting::Close:
                if (depth == 0) return i;
                --depth;
                break;
            case Command::Nesting::None: break;
        }
    }
    // With no close the result is one past the last command, which continueAt takes as the block's
    // end.
    return int(commands.size());
}

void Flowchart::checkLoaded(std::vector<LoadProblem>& problems) const {
    std::set<std::string> names;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        const std::string field = fmt::format("blocks[{}]", i);
        if (b.name.empty()) problems.push_back({this, field, "a block needs a name"});
        else if (!names.insert(b.name).second)
            problems.push_back({this, field + ".name", fmt::format("two blocks named \"{}\"", b.name)});
        // Nesting is counted per block. An If left open is not reported, as matchingClose then
        // takes the block's end for its close.
        int depth = 0;
        for (size_t j = 0; j < b.commands.size(); ++j) {
            const std::string at = fmt::format("{}.commands[{}]", field, j);
            Command* c = b.commands[j].get();
            if (!c) continue;
            if (hasOwner() && c->hasOwner() && &c->gameObject() != &gameObject())
                problems.push_back({this, at, "a block's commands are on the flowchart's own object"});
            switch (c->nesting()) {
                case Command::Nesting::Open: ++depth; break;
                case Command::Nesting::Divide:
                    if (depth == 0) problems.push_back({this, at, "an Else without an If before it"});
                    break;
                case Command::Nesting::Close:
                    // Depth stays at 0 after a stray End, so the pairs after it are still judged
                    // correctly.
                    if (depth == 0) problems.push_back({this, at, "an End without an If before it"});
                    else --depth;
                    break;
                case Command::Nesting::None: break;
            }
            if (auto* callCommand = dynamic_cast<const Call*>(c); callCommand && indexOf(callCommand->block) < 0)
                problems.push_back({c, "block", fmt::format("no block \"{}\" in the flowchart", callCommand->block)});
        }
    }
    // Of several variables with one name, each after the first is reported.
    std::set<std::string> variableNames;
    for (size_t i = 0; i < variables.size(); ++i)
        if (variables[i].name.empty() || !variableNames.insert(variables[i].name).second)
            problems.push_back({this, fmt::format("variables[{}].name", i),
                                variables[i].name.empty() ? "a variable needs a name"
                                                          : fmt::format("two variables named \"{}\"", variables[i].name)});
}

}  // namespace hm

/*
 * Loads scenes written as text, runs their Flowchart blocks and checks which commands ran, in what
 * order and in which frame. Note commands report their enter, update and exit through gTrace, and
 * take() returns those notes and empties the trace, so each check covers what happened since the
 * last one. Blocks are started by onStart, by executeBlock or by a message, and then advance as
 * commands call continueFlow, either at once or in a later frame. The last test also follows
 * variables and parameters into dialogue text and the labels that show it.
 */
#include "platform/graphs/flow/Flowchart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/Label.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/flow/Dialogue.h"
#include "GraphFixture.h"

namespace hm {
namespace {

std::vector<std::string>* gTrace = nullptr;

// Notes its enter, update and exit; goes on at once, or after `frames` updates.
class Note : public Command {
    HM_CLASS(Note)
public:
    std::string label;
    int frames = 0;
    template <class F> void fields(F& f) {
        f("label", label);
        f("frames", frames);
    }
    // Entering is noted as the bare label, other events as "label.event"; the branch test relies
    // on the dot to tell them apart.
    void note(const std::string& what) {
        if (gTrace) gTrace->push_back(label + (what.empty() ? "" : "." + what));
    }
    void onEnter() override {
        note("");
        // The countdown is reloaded on each entry and frames is left untouched, so the same
        // command can run again when its block does.
        left_ = frames;
        // With 0 frames the flow goes on from inside onEnter, so a row of such commands runs
        // within a single call and none of them gets an update.
        if (left_ == 0) continueFlow();
    }
    void onUpdate() override {
        note("update");
        if (--left_ == 0) continueFlow();
    }
    void onExit() override { note("exit"); }

private:
    int left_ = 0;
};

struct FlowchartTest : test::GraphFixture {
    std::vector<std::string> trace;
    FlowchartTest() {
        // The scene text names Note by class, so it has to be in the registry before a test calls
        // load().
        registry.add<Note>(ClassKind::Command);
        gTrace = &trace;
    }
    ~FlowchartTest() override { gTrace = nullptr; }
    // Exchanging leaves the trace empty and ready for the next step, with gTrace still pointing at
    // it.
    std::vector<std::string> take() { return std::exchange(trace, {}); }
};

TEST_F(FlowchartTest, CommandsEnterExitAndGoOnInTheSameFrameOrWhenTheyContinue) {
    Scene& s = load("steps", R"(objects:
  - name: F
    components:
      - {class: Note, id: a, fields: {label: a}}
      - {class: Note, id: b, fields: {label: b, frames: 2}}
      - {class: Wait, id: w, fields: {duration: 1}}
      - {class: Note, id: c, fields: {label: c}}
      - class: Flowchart
        fields:
          blocks:
            - {name: Main, onStart: true, commands: ["#a", "#b", "#w", "#c"]}
)");
    auto& flow = *object(s, "/F").getComponent<Flowchart>();
    t.frame();  // start: a enters and exits, b enters and waits; b's updates begin this frame
    EXPECT_EQ(take(), (std::vector<std::string>{"a", "a.exit", "b", "b.update"}));
    t.frame();
    // b was entered with 2 and the first frame took it to 1; this update reaches 0, so b exits and
    // the flow moves on to the wait, which leaves no note.
    EXPECT_EQ(take(), (std::vector<std::string>{"b.update", "b.exit"}));
    // The wait counts scaled time from the next update on.
    t.engine.setTimeScale(0.5f);
    // At half speed a frame of 1.0 counts as 0.5, so the wait of 1 is half done and the block
    // still runs. The second such frame completes it and c runs at once.
    t.frame(1.0);
    EXPECT_TRUE(flow.isRunning("Main"));
    t.frame(1.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"c", "c.exit"}));
    EXPECT_FALSE(flow.anyRunning());
}

TEST_F(FlowchartTest, BlockWhoseWaitingCommandIsDestroyedStops) {
    Scene& s = load("gone", R"(objects:
  - name: F
    components:
      - {class: Note, id: b, fields: {label: b, frames: 5}}
      - {class: Note, id: c, fields: {label: c}}
      - class: Flowchart
        fields:
          blocks:
            - {name: Main, onStart: true, commands: ["#b", "#c"]}
)");
    GameObject& f = object(s, "/F");
    auto& flow = *f.getComponent<Flowchart>();
    t.frame();
    EXPECT_EQ(take(), (std::vector<std::string>{"b", "b.update"}));
    // The first Note in the scene text is b, the command the block is waiting on, with 4 of its 5
    // updates still to go.
    t.engine.destroy(*f.getComponents<Note>()[0]);
    t.frame();  // b is removed as this frame ends
    // Drops whatever b noted in the frame that removed it; the check is about the frames after
    // that.
    take();
    t.frame();
    t.frame();
    // c is missing too: losing the waiting command ends the block and does not skip ahead to the
    // next command.
    EXPECT_EQ(take(), std::vector<std::string>{}) << "nothing of the removed command runs";
    EXPECT_FALSE(flow.isRunning("Main"));
}

TEST_F(FlowchartTest, IfAndElseChooseByVariable) {
    Scene& s = load("branches", R"(objects:
  - name: F
    components:
      - {class: If, id: ifBig, fields: {variable: n, comparison: Greater, value: 5}}
      - {class: Note, id: big, fields: {label: big}}
      - {class: If, id: ifNamed, fields: {variable: word, type: String, value: yes}}
      - {class: Note, id: named, fields: {label: named}}
      - {class: Else, id: else1}
      - {class: Note, id: unnamed, fields: {label: unnamed}}
      - {class: End, id: end1}
      - {class: Else, id: else2}
      - {class: Note, id: small, fields: {label: small}}
      - {class: End, id: end2}
      - {class: Note, id: after, fields: {label: after}}
      - class: Flowchart
        fields:
          variables:
            - {name: n, type: Int}
            - {name: word, type: String}
          blocks:
            - name: Main
              commands: ["#ifBig", "#big", "#ifNamed", "#named", "#else1", "#unnamed", "#end1",
                         "#else2", "#small", "#end2", "#after"]
)");
    auto& flow = *object(s, "/F").getComponent<Flowchart>();
    struct Case {
        int n;
        const char* word;
        std::vector<std::string> ran;
    };
    // 9 and 6 pass the outer test and then split on the word. 5 is the boundary: Greater is
    // strict, so it goes to the outer Else, and the word "yes" no longer matters. Both branches
    // meet again at "after".
    const std::vector<Case> cases = {
        {9, "yes", {"big", "named", "after"}},
        {6, "no", {"big", "unnamed", "after"}},
        {5, "yes", {"small", "after"}},
        {-1, "", {"small", "after"}},
    };
    t.frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        flow.setInt("n", c.n);
        flow.setString("word", c.word);
        // No command in this block waits, so the whole block has run when the call returns and the
        // notes can be read without a frame.
        ASSERT_TRUE(flow.executeBlock("Main"));
        std::vector<std::string> ran;
        // Keeps the enter notes and drops the ".exit" ones, which leaves the list of commands that
        // were chosen.
        for (auto& e : take())
            if (e.find('.') == std::string::npos) ran.push_back(e);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST_F(FlowchartTest, MessagesCallsAndVariablesByName) {
    Scene& s = load("calls", R"(objects:
  - name: F
    components:
      - {class: Note, id: x1, fields: {label: x1}}
      - {class: Call, id: callWait, fields: {block: Slow, mode: WaitUntilFinished}}
      - {class: Note, id: x2, fields: {label: x2}}
      - {class: Call, id: callOn, fields: {block: Quick, mode: Continue}}
      - {class: Note, id: x3, fields: {label: x3}}
      - {class: Call, id: callStop, fields: {block: Quick, mode: Stop}}
      - {class: Note, id: never, fields: {label: never}}
      - {class: Note, id: slow, fields: {label: slow, frames: 1}}
      - {class: SetVariable, id: count, fields: {variable: n, operation: Add, value: {value: 2}}}
      - {class: SetVariable, id: missing, fields: {variable: nothing, value: {value: 1}}}
      - {class: Say, id: say, fields: {dialogue: /F, speaker: me, text: "n is {$n}, {$none} stays"}}
      - {class: SetParameterCommand, id: name, fields: {parameter: {container: /F, name: named}, type: String, value: {value: "Story{$n}"}}}
      - {class: SetParameterCommand, id: copy, fields: {parameter: {container: /F, name: copied}, type: String, value: {type: Parameter, parameter: {container: /F, name: source}}}}
      - class: ParameterContainer
        fields:
          parameters:
            - {name: named, type: String, value: ""}
            - {name: source, type: String, value: "{$n} as read"}
            - {name: copied, type: String, value: ""}
      - {class: Dialogue, fields: {textLabel: /F/Line, speakerLabel: /F/Who}}
      - class: Flowchart
        fields:
          variables: [{name: n, type: Int, value: 1}]
          blocks:
            - {name: Main, message: go, commands: ["#x1", "#callWait", "#x2", "#callOn", "#x3", "#callStop", "#never"]}
            - {name: Slow, commands: ["#slow"]}
            - {name: Quick, commands: ["#count", "#missing", "#name", "#copy", "#say"]}
    children:
      - {name: Line, components: [{class: RichText}]}
      - {name: Who, components: [{class: Label}]}
)");
    GameObject& f = object(s, "/F");
    auto& flow = *f.getComponent<Flowchart>();
    auto& dialogue = *f.getComponent<Dialogue>();
    t.frame();
    // Main has a message and no onStart, so a frame alone starts nothing.
    EXPECT_FALSE(flow.anyRunning());
    flow.receiveMessage("go");
    // The message starts Main within the call. callWait enters Slow, whose Note needs one update,
    // so both blocks are now waiting and x2 has not run.
    EXPECT_EQ(take(), (std::vector<std::string>{"x1", "x1.exit", "slow"}));
    flow.receiveMessage("go");  // already running: not started twice
    EXPECT_TRUE(take().empty());
    t.frame();
    // Slow ended, Main went on: Quick runs beside it and waits on its line; Main then calls Quick
    // again, which is running, so Main just ends.
    EXPECT_EQ(take(), (std::vector<std::string>{"slow.update", "slow.exit", "x2", "x2.exit", "x3", "x3.exit"}));
    EXPECT_FALSE(flow.isRunning("Main"));
    EXPECT_TRUE(flow.isRunning("Quick"));
    // n starts at 1 and Quick adds 2 once; the second call to Quick found it still running and did
    // not add again.
    EXPECT_EQ(flow.getInt("n"), 3);
    // SetVariable named a variable that the flowchart does not declare; it created none, so
    // reading it gives 0.
    EXPECT_EQ(flow.getInt("nothing"), 0);
    EXPECT_EQ(flow.getBool("n"), false);  // a variable of another type reads as nothing
    EXPECT_FALSE(flow.setBool("n", true));
    // A known name in {$...} is replaced by its value, while an unknown one stays in the text as
    // written.
    EXPECT_EQ(dialogue.text, "n is 3, {$none} stays");
    EXPECT_EQ(dialogue.speaker, "me");
    // A written string shows the variables; one read from a parameter is data and stays as it is.
    auto& values = *f.getComponent<ParameterContainer>();
    EXPECT_EQ(values.getString("named"), "Story3");
    EXPECT_EQ(values.getString("copied"), "{$n} as read");
    auto* line = object(s, "/F/Line").getComponent<RichText>();
    auto* who = object(s, "/F/Who").getComponent<Label>();
    EXPECT_EQ(line->text, "n is 3, {$none} stays");
    EXPECT_EQ(who->text, "me");
    // Quick is waiting on its Say command; the click on the dialogue's object ends the line, and
    // as Say is the block's last command, Quick ends too.
    t.engine.click(f);
    EXPECT_FALSE(dialogue.visible);
    EXPECT_EQ(line->text, "") << "the line leaves its label as it ends";
    EXPECT_EQ(who->text, "");
    EXPECT_FALSE(flow.anyRunning());
    // Setting the undeclared variable and showing the unknown {$none} are both tolerated without
    // an error in the log.
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace hm

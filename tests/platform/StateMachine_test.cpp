/*
 * Loads small graphs from scene text and drives them by frames, taps, messages and direct
 * transitions. Recorder behaviours append their hooks to the fixture's trace through gTrace, and
 * take() empties it so that each expectation covers one stretch of the run. Other tests look
 * instead at the current state's name, at parameter values and at the log. Calculators and Reader
 * serve the last test, which reads values through slots, parameters and variables. The fixture
 * registers the classes defined here before a test loads a scene that names them.
 */
#include "platform/graphs/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Button.h"
#include "platform/params/ParameterContainer.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/fsm/SetParameter.h"
#include "platform/params/fsm/FlexibleField.h"
#include "platform/graphs/fsm/TapTransition.h"
#include "platform/graphs/fsm/TimeTransition.h"
#include "GraphFixture.h"

namespace hm {
namespace {

// Points at the running fixture's trace. While it is null, Recorder::note drops what it is given,
// which a test can use to silence a noisy stretch.
std::vector<std::string>* gTrace = nullptr;

// Notes every hook; follows `onBegin` when its state begins or `onUpdate` at the given update.
class Recorder : public StateBehaviour {
    HM_CLASS(Recorder)
public:
    std::string label = "r";
    StateLink onBegin;
    StateLink onUpdate;
    // Counted from 1 within each run of the state, because updates_ is raised before it is
    // compared: 2 leaves at the second update.
    int updateToLeave = 1;
    int runs = 0;  // private working value: persists between runs of the state
    // The names given here are the keys used under `fields` in the scene texts below. A link left
    // out of the text stays empty, and following it leaves the machine where it is.
    template <class F> void fields(F& f) {
        f("label", label);
        f("onBegin", onBegin);
        f("onUpdate", onUpdate);
        f("updateToLeave", updateToLeave);
    }
    void note(const std::string& what) {
        if (gTrace) gTrace->push_back(label + "." + what);
    }
    void onStateAwake() override { note("awake"); }
    void onStateBegin() override {
        ++runs;
        // Starts over at each entry, unlike `runs`, so a state that leaves at its second update
        // does so on later visits too.
        updates_ = 0;
        note("begin");
        // Only asks for the move: the rest of this hook still runs, and the "after-request" note
        // below is there to show it.
        transition(onBegin);
        if (!onBegin.empty()) note("after-request");
    }
    void start() override { note("start"); }
    void onStateUpdate() override {
        note("update");
        if (++updates_ == updateToLeave) transition(onUpdate);
    }
    void onStateLateUpdate() override { note("late"); }
    void onStateEnd() override { note("end"); }
    void onStateMessage(std::string_view m) override { note("message:" + std::string(m)); }

private:
    int updates_ = 0;
};

// A calculator node: the name of the object it is given, with a suffix; counts its calculations.
class NameCalculator : public Calculator {
    HM_CLASS(NameCalculator)
public:
    FlexibleGameObject object;
    std::string suffix;
    OutputSlotString name;
    // Lets a test tell a fresh calculation from a remembered result.
    int calculations = 0;
    template <class F> void fields(F& f) {
        f("object", object);
        f("suffix", suffix);
        f("name", name);
    }
    void onCalculate() override {
        ++calculations;
        GameObject* o = object.value();
        // With no object the name is empty, without even the suffix.
        name.set(o ? o->name() + suffix : std::string());
    }
};

// A value type of the game's own, to show that slots, variables and flexible fields are not
// limited to the built-in kinds. Its fields() lets a scene write it as {at: ...}.
struct Stamp {
    DateTime at;
    template <class F> void fields(F& f) { f("at", at); }
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
// Makes a Stamp a component, so that a parameter of type Component can point to it and a flexible
// field can read the value through that parameter.
class StampVariable : public Variable<Stamp> {
    HM_CLASS(StampVariable)
};
class StampCalculator : public Calculator {
    HM_CLASS(StampCalculator)
public:
    OutputSlot<Stamp> out;
    template <class F> void fields(F& f) { f("out", out); }
    // Takes the engine's time at each calculation, so a remembered result would show as soon as
    // the clock moves.
    void onCalculate() override { out.set({engine().utcNow()}); }
};

// Reads flexible fields, as a game behaviour would.
class Reader : public StateBehaviour {
    HM_CLASS(Reader)
public:
    // The scene chooses where each field gets its value: a constant, a parameter or a calculator's
    // output slot. The code that reads it is the same for all three.
    FlexibleString text;
    FlexibleField<Stamp> stamp;
    template <class F> void fields(F& f) {
        f("text", text);
        f("stamp", stamp);
    }
};

struct StateMachineTest : test::GraphFixture {
    std::vector<std::string> trace;
    StateMachineTest() {
        registry.add<Recorder>(ClassKind::StateBehaviour);
        registry.add<Reader>(ClassKind::StateBehaviour);
        registry.add<NameCalculator>(ClassKind::Calculator);
        registry.add<StampCalculator>(ClassKind::Calculator);
        registry.add<StampVariable>();
        gTrace = &trace;
    }
    // Runs before `trace` and the base fixture are destroyed, so a hook called during their
    // teardown finds null rather than a dead vector.
    ~StateMachineTest() override { gTrace = nullptr; }
    // Hands over the notes gathered so far and leaves the trace empty for the next step.
    std::vector<std::string> take() { return std::exchange(trace, {}); }
};

// A leaves at its second update and B at its first, so one round of the two takes three frames.
// States name their behaviours by the ids of components on the same object.
const char* kTwoStates = R"(objects:
  - name: M
    components:
      - {class: Recorder, id: a, fields: {label: a, onUpdate: B, updateToLeave: 2}}
      - {class: Recorder, id: b, fields: {label: b, onUpdate: A}}
      - class: StateMachine
        fields:
          states:
            - {name: A, behaviours: ["#a"]}
            - {name: B, behaviours: ["#b"]}
)";

TEST_F(StateMachineTest, HooksRunInOrderAndAReenteredStateDoesNotAwakeAgain) {
    Scene& s = load("hooks", kTwoStates);
    auto& machine = *object(s, "/M").getComponent<StateMachine>();
    EXPECT_TRUE(trace.empty()) << "nothing runs before the machine's first frame";
    EXPECT_EQ(machine.currentStateName(), "");

    t.frame();  // start enters A; A updates at once, as the machine's own update follows its start
    EXPECT_EQ(take(), (std::vector<std::string>{"a.awake", "a.begin", "a.start", "a.update", "a.late"}));
    t.frame();  // A's second update leaves for B: A's late update is skipped, B waits for the next frame
    EXPECT_EQ(take(), (std::vector<std::string>{"a.update", "a.end", "b.awake", "b.begin"}));
    t.frame();  // B leaves at its first update
    EXPECT_EQ(take(), (std::vector<std::string>{"b.start", "b.update", "b.end", "a.begin"}));
    t.frame();
    t.frame();
    t.frame();  // B again: no second awake nor start
    EXPECT_EQ(take(), (std::vector<std::string>{"a.update", "a.late", "a.update", "a.end", "b.begin", "b.update",
                                                "b.end", "a.begin"}));
    auto recorders = object(s, "/M").getComponents<Recorder>();
    // A began in frames 1, 3 and 6, B in frames 2 and 5. The counts add up across visits because
    // each state keeps its behaviour object.
    EXPECT_EQ(recorders[0]->runs, 3);
    EXPECT_EQ(recorders[1]->runs, 2);
}

TEST_F(StateMachineTest, TransitionsWaitForTheHookToReturnAndRunawayGraphsStop) {
    // On /M, A passes on to B and B to C as soon as they begin; a2 stands behind a in the same
    // state to show what becomes of behaviours not yet begun. On /Loop, X and Y send each other on
    // without end.
    Scene& s = load("chain", R"(objects:
  - name: M
    components:
      - {class: Recorder, id: a, fields: {label: a, onBegin: B}}
      - {class: Recorder, id: a2, fields: {label: a2}}
      - {class: Recorder, id: b, fields: {label: b, onBegin: C}}
      - {class: Recorder, id: c, fields: {label: c}}
      - class: StateMachine
        fields:
          states:
            - {name: A, behaviours: ["#a", "#a2"]}
            - {name: B, behaviours: ["#b"]}
            - {name: C, behaviours: ["#c"]}
  - name: Loop
    components:
      - {class: Recorder, id: x, fields: {label: x, onBegin: Y}}
      - {class: Recorder, id: y, fields: {label: y, onBegin: X}}
      - class: StateMachine
        fields:
          states:
            - {name: X, behaviours: ["#x"]}
            - {name: Y, behaviours: ["#y"]}
)");
    // The looping graph's recorders would fill the trace with their own notes during this frame,
    // so recording is off until it is over.
    gTrace = nullptr;
    t.frame();
    gTrace = &trace;
    auto& machine = *object(s, "/M").getComponent<StateMachine>();
    // Both moves of the chain were made within the single frame above.
    EXPECT_EQ(machine.currentStateName(), "C");
    // Re-enter A by hand: the request in a.begin is carried out once a.begin returns; a2 never begins.
    machine.transition("A");
    // The whole chain ran inside the call to transition(), with no frame in between. Since a2
    // never began, it gets no end either.
    EXPECT_EQ(take(), (std::vector<std::string>{"c.end", "a.begin", "a.after-request", "a.end", "b.begin",
                                                "b.after-request", "b.end", "c.begin"}));
    // The looping graph was stopped and reported, and the frame went on.
    EXPECT_TRUE(t.logged.contains("StateMachine on /Loop: more than 64 transitions in one frame, stopped in \"Y\"",
                                  LogLevel::Error));
    // An unknown name is reported, and the machine keeps its present state.
    machine.transition("Nowhere");
    EXPECT_TRUE(t.logged.contains("StateMachine on /M: no state \"Nowhere\"", LogLevel::Error));
    EXPECT_EQ(machine.currentStateName(), "C");
}

TEST_F(StateMachineTest, BuiltInConditionsFollowTheirLinks) {
    // In Counting, #add stands before #atFour, so the comparison sees the sum already raised. The
    // first entry makes 0 + 2 = 2, which is below 4, and the machine stays; the second makes 2 + 2
    // = 4 and it goes on to Words.
    Scene& s = load("conditions", R"(objects:
  - name: M
    components:
      - class: ParameterContainer
        fields: {parameters: [{name: n, type: Int, value: 0}, {name: word, type: String, value: a}]}
      - {class: TapTransition, id: tapSelf, fields: {nextState: Button}}
      - {class: TapTransition, id: tapButton, fields: {button: /Ok, nextState: Timed}}
      - {class: TimeTransition, id: wait, fields: {seconds: {value: 1.5}, nextState: Counting}}
      - {class: AddParameter, id: add, fields: {parameter: {container: /M, name: n}, amount: {value: 2}}}
      - class: CompareParameterTransition
        id: atFour
        fields: {parameter: {container: /M, name: n}, comparison: GreaterOrEqual, value: {value: 4}, nextState: Words}
      - {class: MessageTransition, id: again, fields: {message: again, nextState: Counting}}
      - class: CompareParameterTransition
        id: isB
        fields: {parameter: {container: /M, name: word}, type: String, value: {value: b}, nextState: Heard}
      - {class: MessageTransition, id: hear, fields: {message: go, nextState: Heard}}
      - {class: SendMessage, id: echo, fields: {message: again}}
      - class: StateMachine
        fields:
          states:
            - {name: Tap, behaviours: ["#tapSelf"]}
            - {name: Button, behaviours: ["#tapButton"]}
            - {name: Timed, behaviours: ["#wait"]}
            - {name: Counting, behaviours: ["#add", "#atFour", "#again"]}
            - {name: Words, behaviours: ["#isB", "#hear"]}
            - {name: Heard, behaviours: []}
  - name: Ok
    components: [{class: Button}]
)");
    GameObject& m = object(s, "/M");
    auto& machine = *m.getComponent<StateMachine>();
    auto& params = *m.getComponent<ParameterContainer>();
    auto& ok = *object(s, "/Ok").getComponent<Button>();
    t.frame();
    EXPECT_EQ(machine.currentStateName(), "Tap");
    t.engine.click(object(s, "/Ok"));  // the button is not listened to yet
    EXPECT_EQ(machine.currentStateName(), "Tap");
    t.engine.click(m);
    EXPECT_EQ(machine.currentStateName(), "Button");
    t.engine.click(m);  // the object's own tap no longer counts
    // The state now listens to this button, but a button that is not interactable must not pass
    // its tap on.
    ok.interactable = false;
    t.engine.click(object(s, "/Ok"));
    EXPECT_EQ(machine.currentStateName(), "Button");
    ok.interactable = true;
    t.engine.click(object(s, "/Ok"));
    EXPECT_EQ(machine.currentStateName(), "Timed");

    // Scaled time: a stopped clock holds the wait.
    t.engine.setTimeScale(0);
    for (int i = 0; i < 10; ++i) t.frame(1.0);
    EXPECT_EQ(machine.currentStateName(), "Timed");
    t.engine.setTimeScale(1);
    t.frame(1.0);
    EXPECT_EQ(machine.currentStateName(), "Timed");
    // Exactly the one second since the clock was restored: the ten stopped frames added nothing.
    EXPECT_DOUBLE_EQ(m.getComponent<TimeTransition>()->elapsed(), 1.0);
    // 1.0 + 0.5 reaches the 1.5 seconds exactly, and reaching them is enough. All three numbers
    // are exact in binary, so no rounding decides this.
    t.frame(0.5);
    EXPECT_EQ(machine.currentStateName(), "Counting");
    EXPECT_EQ(params.getInt("n"), 2);
    machine.receiveMessage("other");
    EXPECT_EQ(machine.currentStateName(), "Counting");
    machine.receiveMessage("again");  // re-entering adds again, and four is enough
    EXPECT_EQ(params.getInt("n"), 4);
    EXPECT_EQ(machine.currentStateName(), "Words");
    // The word is still "a", so an update alone does not leave the state.
    t.frame();
    EXPECT_EQ(machine.currentStateName(), "Words");
    params.setString("word", "b");  // tested at each update
    t.frame();
    EXPECT_EQ(machine.currentStateName(), "Heard");
    EXPECT_EQ(t.logged.count(LogLevel::Error), 0);
}

TEST_F(StateMachineTest, ALinkBackReturnsToTheStateBefore) {
    Scene& s = load("back", R"(objects:
  - name: M
    components:
      - {class: MessageTransition, id: toB, fields: {message: b, nextState: B}}
      - {class: MessageTransition, id: toC, fields: {message: c, nextState: C}}
      - {class: MessageTransition, id: back, fields: {message: back, nextState: <previous>}}
      - class: StateMachine
        fields:
          states:
            - {name: A, behaviours: ["#toB", "#toC", "#back"]}
            - {name: B, behaviours: ["#toC", "#back"]}
            - {name: C, behaviours: ["#back"]}
)");
    auto& machine = *object(s, "/M").getComponent<StateMachine>();
    // The start state is entered in the first frame; until then there is no state to receive a
    // message.
    t.frame();
    // The start state has nothing before it: the link is reported and the machine stays.
    machine.receiveMessage("back");
    EXPECT_EQ(machine.currentStateName(), "A");
    EXPECT_TRUE(t.logged.contains("StateMachine on /M: no state before \"A\" to go back to", LogLevel::Error));
    // One behaviour in several states returns each to where it came from.
    struct Step {
        const char* message;
        const char* state;
    };
    // The last two steps show that one state is remembered, not a whole path. After A, B, C, going
    // back leads to B, and C is now the state before it, so going back again leads to C and not to
    // A.
    const std::vector<Step> steps = {{"c", "C"}, {"back", "A"}, {"b", "B"}, {"back", "A"},
                                     {"b", "B"}, {"c", "C"},    {"back", "B"}, {"back", "C"}};
    for (const auto& step : steps) {
        machine.receiveMessage(step.message);
        EXPECT_EQ(machine.currentStateName(), step.state) << "after " << step.message;
    }
}

TEST_F(StateMachineTest, SetParameterSetsEachKindFromAConstantOrAParameter) {
    // The setters run in the order the Set state lists them. #missing and #wrongType name a valid
    // Int parameter here so that the scene loads; the test points them elsewhere afterwards.
    Scene& s = load("set", R"(objects:
  - name: M
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: n, type: Int, value: 5}
            - {name: f, type: Float, value: 1.5}
            - {name: on, type: Bool, value: true}
            - {name: word, type: String, value: old}
            - {name: who, type: GameObject, value: null}
            - {name: source, type: Int, value: 42}
      - {class: SetParameter, id: n, fields: {parameter: {container: /M, name: n}, value: {value: 0}}}
      - {class: SetParameter, id: f, fields: {parameter: {container: /M, name: f}, type: Float, value: {value: -2.25}}}
      - {class: SetParameter, id: on, fields: {parameter: {container: /M, name: on}, type: Bool, value: {value: false}}}
      - {class: SetParameter, id: word, fields: {parameter: {container: /M, name: word}, type: String, value: {value: new}}}
      - {class: SetParameter, id: who, fields: {parameter: {container: /M, name: who}, type: GameObject, value: {value: /Other}}}
      - class: SetParameter
        id: copy
        fields: {parameter: {container: /M, name: source}, value: {type: Parameter, parameter: {container: /Other, name: k}}}
      - {class: SetParameter, id: missing, fields: {parameter: {container: /M, name: n}, value: {value: 9}}}
      - {class: SetParameter, id: wrongType, fields: {parameter: {container: /M, name: n}, value: {value: 3}}}
      - {class: MessageTransition, id: go, fields: {message: go, nextState: Set}}
      - class: StateMachine
        fields:
          states:
            - {name: Wait, behaviours: ["#go"]}
            - {name: Set, behaviours: ["#n", "#f", "#on", "#word", "#who", "#copy", "#missing", "#wrongType"]}
      - {class: SetParameterCommand, id: again, fields: {parameter: {container: /M, name: n}, value: {value: 7}}}
      - class: Flowchart
        fields: {blocks: [{name: Again, message: again, commands: ["#again"]}]}
  - name: Other
    components:
      - class: ParameterContainer
        fields: {parameters: [{name: k, type: Int, value: 11}]}
)");
    GameObject& m = object(s, "/M");
    auto& params = *m.getComponent<ParameterContainer>();
    // A scene naming a missing parameter or one of another type is refused; at run time a name can
    // still lead nowhere, or to another type.
    auto setters = m.getComponents<SetParameter>();
    // Indices follow the order of the SetParameter components in the text: 6 is #missing and 7 is
    // #wrongType. A setter added before them would shift both.
    setters[6]->assignment.parameter.name = "nothing";
    setters[7]->assignment.parameter.name = "word";
    t.frame();
    EXPECT_EQ(params.getInt("n"), 5) << "nothing is set before the state begins";
    m.getComponent<StateMachine>()->receiveMessage("go");
    // The 0 comes from #n. The redirected setters run later in the list, and neither their 9 nor
    // their 3 ends up here.
    EXPECT_EQ(params.getInt("n"), 0);
    EXPECT_FLOAT_EQ(params.getFloat("f"), -2.25f);
    EXPECT_FALSE(params.getBool("on"));
    EXPECT_EQ(params.getString("word"), "new") << "an Int value does not write over a String parameter";
    EXPECT_EQ(params.getObject("who"), s.findByPath("/Other"));
    // Was 42; the setter took 11 from parameter k of the container on /Other.
    EXPECT_EQ(params.getInt("source"), 11);
    EXPECT_EQ(params.find("nothing"), nullptr) << "a missing parameter is not made";
    // The same kind of assignment, made by a flowchart command. It is carried out before
    // receiveMessage returns, as no frame runs here.
    m.getComponent<Flowchart>()->receiveMessage("again");
    EXPECT_EQ(params.getInt("n"), 7);
}

TEST_F(StateMachineTest, SlotsVariablesAndFlexibleFieldsReadCurrentValues) {
    // #bySlot reads both its fields from calculators. #byParameter has a constant text and gets
    // its stamp in two steps: the parameter `stamp` holds the component /M#var, and that variable
    // holds the time.
    Scene& s = load("slots", R"(objects:
  - name: Parent
    children:
      - name: Child
  - name: M
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: stamp, type: Component, value: "/M#var"}
            - {name: who, type: GameObject, value: /Parent}
      - {class: StampVariable, id: var, fields: {value: {at: 2026-05-01T10:00:00Z}}}
      - class: NameCalculator
        id: calc
        fields: {object: {type: Parameter, parameter: {container: /M, name: who}}, suffix: "!"}
      - {class: StampCalculator, id: now}
      - class: Reader
        id: bySlot
        fields: {text: {type: Slot, slot: "#calc"}, stamp: {type: Slot, slot: "#now"}}
      - class: Reader
        id: byParameter
        fields: {text: {value: plain}, stamp: {type: Parameter, parameter: {container: /M, name: stamp}}}
      - class: StateMachine
        fields: {states: [{name: S, behaviours: ["#bySlot", "#byParameter"]}]}
)");
    GameObject& m = object(s, "/M");
    auto readers = m.getComponents<Reader>();
    auto& calc = *m.getComponent<NameCalculator>();
    // No frame has run, so the machine has not started: reading a field does not depend on its
    // state being active.
    EXPECT_EQ(readers[0]->text.value(), "Parent!");
    // One read, one calculation; loading the scene made none.
    EXPECT_EQ(calc.calculations, 1);
    // Computed when read: a changed parameter shows at the next read.
    m.getComponent<ParameterContainer>()->setObject("who", s.findByPath("/Parent/Child"));
    EXPECT_EQ(readers[0]->text.value(), "Child!");
    EXPECT_EQ(calc.calculations, 2);
    EXPECT_EQ(readers[0]->stamp.value().at, t.clock.utcNow());
    t.clock.advanceSeconds(5);
    // Converting the field reads it just as value() does. After the five seconds, a result kept
    // from the first read would be behind the clock.
    EXPECT_EQ(static_cast<Stamp>(readers[0]->stamp).at, t.clock.utcNow());
    EXPECT_EQ(readers[1]->text.value(), "plain");
    EXPECT_EQ(readers[1]->stamp.value().at, DateTime::fromCivil(2026, 5, 1, 10));

    // A clone's slots lead to the clone's own calculator.
    GameObject& copy = t.engine.instantiate(m);
    auto* copyCalc = copy.getComponent<NameCalculator>();
    // Compared with counts taken after cloning, so it does not matter whether a clone starts at
    // zero or with the original's count.
    const int before = calc.calculations, copyBefore = copyCalc->calculations;
    EXPECT_EQ(copy.getComponents<Reader>()[0]->text.value(), "Child!");
    EXPECT_EQ(copyCalc->calculations, copyBefore + 1);
    // Had the clone's slot still led to the original calculator, this count would have risen
    // instead.
    EXPECT_EQ(calc.calculations, before);
}

}  // namespace
}  // namespace hm

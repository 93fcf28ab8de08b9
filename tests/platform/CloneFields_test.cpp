#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "GraphFixture.h"
#include "app/GameClasses.h"
#include "platform/input/Button.h"
#include "platform/core/ClassRegistry.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/graphs/flow/Wait.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "platform/graphs/fsm/TapTransition.h"
#include "tree/TimeStop.h"

namespace hm {
namespace {

// Sets every field to a value unlike its default: lists get two elements, records are filled in turn.
class FieldFiller final : public FieldVisitor {
public:
    void visit(const char*, int& v) override { v = v * 3 + 7; }
    void visit(const char*, bool& v) override { v = !v; }
    void visit(const char*, float& v) override { v = v * 3 + 2.5f; }
    void visit(const char*, double& v) override { v = v * 3 + 4.25; }
    void visit(const char*, std::string& v) override { v += "filled"; }
    void visit(const char*, DateTime& v) override { v = DateTime::fromCivil(2031, 5, 6, 7, 8, 9); }
    void visit(const char*, ObjectRefSlot&) override {}
    void visit(const char*, ListSlot& v) override {
        v.resize(2);
        for (size_t i = 0; i < v.size(); ++i) v.visitElement(i, *this);
    }
    void visit(const char*, StructSlot& v) override { v.visitFields(*this); }
    void visit(const char*, EnumSlot& v) override { v.setIndex(int(v.names().size()) - 1); }
};

// Every field's value as text, in field order.
class FieldDump final : public FieldVisitor {
public:
    std::string out;
    void visit(const char* n, int& v) override { out += fmt::format("{}={};", n, v); }
    void visit(const char* n, bool& v) override { out += fmt::format("{}={};", n, v); }
    void visit(const char* n, float& v) override { out += fmt::format("{}={};", n, v); }
    void visit(const char* n, double& v) override { out += fmt::format("{}={};", n, v); }
    void visit(const char* n, std::string& v) override { out += fmt::format("{}={};", n, v); }
    void visit(const char* n, DateTime& v) override { out += fmt::format("{}={};", n, v.toIso()); }
    void visit(const char* n, ObjectRefSlot&) override { out += fmt::format("{}=ref;", n); }
    void visit(const char* n, ListSlot& v) override {
        out += fmt::format("{}=[", n);
        for (size_t i = 0; i < v.size(); ++i) v.visitElement(i, *this);
        out += "];";
    }
    void visit(const char* n, StructSlot& v) override {
        out += fmt::format("{}={{", n);
        v.visitFields(*this);
        out += "};";
    }
    void visit(const char* n, EnumSlot& v) override { out += fmt::format("{}={};", n, v.index()); }
};

std::string dump(Component& c) {
    FieldDump d;
    c.reflect(d);
    return d.out;
}

// A clone carries every authored field: a class whose copy leaves one out shows here by name.
TEST(CloneFields, EveryRegisteredClassClonesEveryDeclaredField) {
    ClassRegistry registry;
    registerGameClasses(registry);
    for (const std::string& name : registry.names()) {
        SCOPED_TRACE(name);
        auto original = registry.make(name);
        FieldFiller fill;
        // Twice: a field that decides which fields follow (a type) is set first, then what it chose.
        original->reflect(fill);
        original->reflect(fill);
        const std::string before = dump(*original);
        auto copy = original->cloneComponent();
        EXPECT_EQ(dump(*copy), before);
        EXPECT_EQ(copy->className(), std::string(original->className()));
    }
}

struct RunningClone : test::GraphFixture {};

// An object cloned mid-run: held down, listened to, in a state, in a block that waits. The clone starts
// from its fields alone, and dropping it leaves the original's listeners where they were.
TEST_F(RunningClone, StartsFromItsFieldsAndLeavesTheOriginalRunning) {
    Scene& s = load("running", R"(objects:
  - name: T
    components:
      - {class: Button}
      - {class: TapTransition, id: tap, fields: {button: /T, nextState: Done}}
      - class: StateMachine
        fields: {states: [{name: Tap, behaviours: ["#tap"]}, {name: Done, behaviours: []}]}
      - {class: Wait, id: w, fields: {duration: 5}}
      - class: Flowchart
        fields: {blocks: [{name: Main, onStart: true, commands: ["#w"]}]}
)");
    GameObject& original = object(s, "/T");
    int presses = 0;
    original.getComponent<Button>()->onClick.subscribe([&] { ++presses; });
    t.frame();
    t.frame();
    original.getComponent<Button>()->setPressed(true);
    ASSERT_EQ(original.getComponent<StateMachine>()->currentStateName(), "Tap");
    ASSERT_TRUE(original.getComponent<Flowchart>()->isRunning("Main"));
    ASSERT_GT(original.getComponent<Wait>()->elapsed(), 0);

    GameObject& clone = t.engine.instantiate(original);
    EXPECT_TRUE(clone.getComponent<Button>()->onClick.empty());
    EXPECT_FALSE(clone.getComponent<Button>()->pressed());
    EXPECT_FALSE(clone.getComponent<StateMachine>()->started());
    EXPECT_EQ(clone.getComponent<StateMachine>()->currentState(), nullptr);
    EXPECT_FALSE(clone.getComponent<Flowchart>()->anyRunning());
    EXPECT_EQ(clone.getComponent<Wait>()->elapsed(), 0);
    EXPECT_EQ(clone.getComponent<Wait>()->duration, 5);

    t.frame();  // the clone starts on its own
    EXPECT_EQ(clone.getComponent<StateMachine>()->currentStateName(), "Tap");
    EXPECT_TRUE(clone.getComponent<Flowchart>()->isRunning("Main"));

    t.engine.destroy(clone);
    t.frame();
    t.engine.click(original);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(original.getComponent<StateMachine>()->currentStateName(), "Done");
}

// A clone of a stopper that holds the game's time has stopped nothing: dropping it starts nothing again.
TEST_F(RunningClone, DroppingACloneUndoesNothingTheOriginalDid) {
    registry.add<TimeStop>(ClassKind::StateBehaviour);
    Scene& s = load("stopper", R"(objects:
  - name: Q
    components:
      - {class: TimeStop, id: stop}
      - class: StateMachine
        fields: {states: [{name: Asking, behaviours: ["#stop"]}]}
)");
    t.frame();
    ASSERT_EQ(t.engine.timeScale(), 0);
    t.engine.destroy(t.engine.instantiate(object(s, "/Q")));
    t.frame();
    EXPECT_EQ(t.engine.timeScale(), 0);
}

}  // namespace
}  // namespace hm

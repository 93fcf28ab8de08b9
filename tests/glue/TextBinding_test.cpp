/*
 * Checks how row ids, story columns and integer parameters become the text of a label, and how a
 * label's text is passed on for line breaking. A test loads a small scene written inline, runs
 * frames or a flowchart block so the components act, then reads the label back. The text bindings
 * in a scene share one importer, whose language and current id are state they have in common, so
 * the checks also cover one binding disturbing another. The parameter and line break tests load
 * scenes without an importer.
 */
#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "data/MasterDataImporter.h"
#include "glue/ConttrolTextDataBase.h"
#include "glue/ParameterToUI.h"
#include "glue/TextSetFromDataBase.h"
#include "glue/TextSetLineBreak.h"
#include "platform/graphs/fsm/StateMachine.h"
#include "platform/graphs/flow/Flowchart.h"
#include "platform/GraphFixture.h"
#include "platform/draw/Label.h"

namespace hm {
namespace {

// An importer whose registry carries its rows in the scene, so no table files are read.
const char* kImporter = R"(
  - name: Importer
    components:
      - class: MasterDataImporter
        fields:
          SetLanguage: 英語
          UILists:
            - {id: 3, ja: 収穫, zh: 收获, en: Harvest}
            - {id: 4, ja: お店, zh: 商店, en: Shop}
            - {id: 8, ja: 図鑑, zh: 图鉴, en: Encyclopedia}
            - {id: 12, ja: 木, zh: 树, en: Tree}
          tutorialLists:
            - {id: 5, ja: 木をタップ, zh: 点击树, en: ""}
            - {id: 6, ja: 種を育てよう, zh: 培育种子, en: Grow seeds}
          StorysLists:
            - {id: 1, name: 始まり, map1: 森の入口, map2: 古い社}
            - {id: 2, name: 霧の谷, map1: 谷の底, map2: 崖の上}
          enLists:
            - {table: Storys, row: 2, column: map1, text: Valley Floor}
            - {table: Storys, row: 2, column: name, text: Misty Vale}
)";

// Scenes built here start with the importer from kImporter, which the bindings reach by the path
// /Importer.
struct TextBindingTest : test::GraphFixture {
    TextBindingTest() {
        // The scene text names its classes as strings, so registration has to come before a test
        // loads anything.
        registerDataClasses(registry);
        registerGlueClasses(registry);
    }
    // The pieces are joined as plain text under a single "objects:" key. The objects argument must
    // therefore begin on a new line and indent its entries by two spaces, as kImporter does, or
    // the YAML no longer forms one list.
    Scene& loadWith(const std::string& name, const std::string& objects) { return load(name, std::string("objects:") + kImporter + objects); }
    // The object at the path must carry a RichText, since the pointer is used unchecked.
    std::string textOf(Scene& s, const std::string& path) { return object(s, path).getComponent<RichText>()->text; }
    // Hands out the scene's own importer by reference, so a language set through it reaches the
    // bindings that run afterwards.
    MasterDataImporter& registryOf(Scene& s) { return *object(s, "/Importer").getComponent<MasterDataImporter>(); }
};

// Four bindings run in the same frame through one importer that holds a single current id. Each
// label must still end up with its own row, so an id may not leak from one binding into the next
// label.
TEST_F(TextBindingTest, LabelsBoundInOneFrameEachGetTheirOwnRow) {
    Scene& s = loadWith("two", R"(
  - name: First
    components:
      - class: RichText
      - {class: TextSetFromDataBase, fields: {impoter: /Importer, textID: 3}}
  - name: Second
    components:
      - class: RichText
      - {class: TextSetFromDataBase, fields: {impoter: /Importer, textID: 8}}
  - name: Tutorial
    components:
      - class: RichText
      - {class: TextSetFromDataBase, fields: {impoter: /Importer, textID: 5, SetSheet: tutorial}}
  - name: TutorialToo
    components:
      - class: RichText
      - {class: TextSetFromDataBase, fields: {impoter: /Importer, textID: 6, SetSheet: tutorial}}
)");
    t.frame();
    EXPECT_EQ(textOf(s, "/First"), "Harvest");
    EXPECT_EQ(textOf(s, "/Second"), "Encyclopedia");
    // An empty English cell stays empty: no other language stands in.
    EXPECT_EQ(textOf(s, "/Tutorial"), "");
    // Row 6 comes from the same sheet as row 5, so the blank above is that cell's content and not
    // a sheet that failed to resolve.
    EXPECT_EQ(textOf(s, "/TutorialToo"), "Grow seeds");
    EXPECT_EQ(registryOf(s).textID, 6) << "the id of the binding that ran last";

    // A sheet outside the two gives the empty text, and the label is still set.
    auto* b = object(s, "/First").getComponent<TextSetFromDataBase>();
    // 7 is cast to a value outside the two sheets. The label read "Harvest" until now, so an empty
    // result proves that the reload wrote to it.
    b->SetSheet = setSheet(7);
    b->TextReload();
    EXPECT_EQ(textOf(s, "/First"), "");
}

// The label under Panel binds itself to row 4, while the state's two behaviours write row 3 to
// Other and move the Panel label to row 12.
TEST_F(TextBindingTest, StateBindingRunsOnceAndTheControlRedirectsALabelForGood) {
    Scene& s = loadWith("states", R"(
  - name: Panel
    children:
      - name: Title
        components:
          - class: RichText
          - {class: TextSetFromDataBase, fields: {impoter: /Importer, textID: 4}}
  - name: Other
    components:
      - class: RichText
  - name: Graph
    components:
      - {class: TextSetFromDataBaseState, id: bind, fields: {Text: /Other, impoter: /Importer, textID: 3}}
      - class: ConttrolTextDataBase
        id: control
        fields:
          ParentObject: {type: Constant, value: /Panel}
          ChildName: {type: Constant, value: Title}
          TextID: {type: Constant, value: 12}
      - class: StateMachine
        fields:
          startState: Idle
          states:
            - {name: Idle, behaviours: []}
            - {name: Bind, behaviours: ["#bind", "#control"]}
)");
    auto& machine = *object(s, "/Graph").getComponent<StateMachine>();
    t.frame();
    EXPECT_EQ(textOf(s, "/Panel/Title"), "Shop");
    // Idle has no behaviours, so the state binding has not touched its label yet, although the
    // Title's own binding already ran.
    EXPECT_EQ(textOf(s, "/Other"), "");

    machine.transition("Bind");
    t.frame();
    EXPECT_EQ(textOf(s, "/Other"), "Harvest");
    EXPECT_EQ(textOf(s, "/Panel/Title"), "Tree");
    auto* title = object(s, "/Panel/Title").getComponent<TextSetFromDataBase>();
    // The control found the label by parent and child name and holds that label's own component,
    // not a copy, which is why the new id outlasts the state.
    EXPECT_EQ(object(s, "/Graph").getComponent<ConttrolTextDataBase>()->binding(), title);
    // The new id stays with the label's own binding.
    title->TextReload();
    EXPECT_EQ(textOf(s, "/Panel/Title"), "Tree");

    // Entering the state again does not bind again.
    object(s, "/Other").getComponent<RichText>()->setText("changed");
    // Idle gets a frame of its own, so the next transition is a real second entry. A binding that
    // ran again would replace "changed" with "Harvest".
    machine.transition("Idle");
    t.frame();
    machine.transition("Bind");
    t.frame();
    EXPECT_EQ(textOf(s, "/Other"), "changed");
}

// The story texts in the registry's language, from the translation table; the story is the command's
// ID or a flowchart variable's value.
TEST_F(TextBindingTest, FlowchartWritesStoryTextsInTheRegistrysLanguage) {
    Scene& s = loadWith("story", R"(
  - name: Map
    components:
      - class: RichText
  - name: Flow
    components:
      - {class: TextSetFromDataBaseFlow, id: map1, fields: {SetStory: Map1, Text: /Map, impoter: /Importer, ID: 2}}
      - {class: TextSetFromDataBaseFlow, id: name, fields: {SetStory: Name, Text: /Map, impoter: /Importer, ID: 1}}
      - {class: TextSetFromDataBaseFlow, id: which, fields: {SetStory: Name, Text: /Map, impoter: /Importer, ID: 1, IDVariable: chapter}}
      - class: Flowchart
        fields:
          variables: [{name: chapter, type: Int, value: 2}]
          blocks:
            - {name: Map1, commands: ["#map1"]}
            - {name: Both, commands: ["#map1", "#name"]}
            - {name: Which, commands: ["#which"]}
)");
    auto& flow = *object(s, "/Flow").getComponent<Flowchart>();
    t.frame();
    // No frame runs between executing the block and reading the label: the command finishes inside
    // the call, and the block is no longer running afterwards.
    ASSERT_TRUE(flow.executeBlock("Map1"));
    EXPECT_EQ(textOf(s, "/Map"), "Valley Floor");
    EXPECT_FALSE(flow.isRunning("Map1"));
    // Each command goes on at once: both run in one go, the last one's text stays. Story 1 has no
    // English: its Japanese stands (the content check refuses such a table).
    ASSERT_TRUE(flow.executeBlock("Both"));
    EXPECT_EQ(textOf(s, "/Map"), "始まり");
    // The command has ID 1, but the variable chapter holds 2. Row 2 gives "Misty Vale", where row
    // 1 would have given 始まり.
    ASSERT_TRUE(flow.executeBlock("Which"));
    EXPECT_EQ(textOf(s, "/Map"), "Misty Vale") << "the variable's story, not the ID";
    // The language is looked up when a command runs, so the block that gave "Valley Floor" before
    // now gives the Japanese cell without a reload.
    registryOf(s).SetLanguage = setlanguage::日本語;
    ASSERT_TRUE(flow.executeBlock("Map1"));
    EXPECT_EQ(textOf(s, "/Map"), "谷の底") << "in Japanese the table's own text";
}

TEST_F(TextBindingTest, LineBreakHandsTheTextOnEveryFrame) {
    Scene& s = load("lines", R"(objects:
  - name: Text
    components:
      - {class: Label, fields: {text: ちょっとまって}}
      - class: JapaneseLineBreaker
      - class: TextSetLineBreak
)");
    auto& o = object(s, "/Text");
    auto* label = o.getComponent<Label>();
    t.frame();
    EXPECT_EQ(o.getComponent<TextSetLineBreak>()->lastText(), "ちょっとまって");
    ASSERT_NE(label->breakOpportunities(), nullptr);
    // The label's text changes under it: the next frame hands the new text on.
    label->setText("新しい文です。");
    // Setting the text drops the old break positions at once, because they belong to the previous
    // string. They stay null until the next frame computes new ones.
    EXPECT_EQ(label->breakOpportunities(), nullptr);
    t.frame();
    EXPECT_EQ(o.getComponent<TextSetLineBreak>()->lastText(), "新しい文です。");
    ASSERT_NE(label->breakOpportunities(), nullptr);
    // Unchanged text is handed on as well.
    t.frame();
    EXPECT_EQ(o.getComponent<TextSetLineBreak>()->lastText(), "新しい文です。");
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

struct ParameterToUITest : test::GraphFixture {
    ParameterToUITest() { registerGlueClasses(registry); }
};

// Two labels name the same integer parameter in the scene, then the second is pointed at a string
// one to cover a type mismatch at run time.
TEST_F(ParameterToUITest, TheLabelShowsTheIntegerEachTimeTheStateBegins) {
    Scene& s = load("values", R"(objects:
  - name: Values
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Reisyu, type: Int, value: 0}
            - {name: Word, type: String, value: abc}
  - name: Orbs
    components:
      - {class: RichText, fields: {text: before}}
  - name: Missing
    components:
      - {class: RichText, fields: {text: before}}
  - name: Graph
    components:
      - {class: ParameterToUI, id: orbs, fields: {Text: /Orbs, intParameter: {container: /Values, name: Reisyu}}}
      - {class: ParameterToUI, id: missing, fields: {Text: /Missing, intParameter: {container: /Values, name: Reisyu}}}
      - class: StateMachine
        fields:
          startState: Idle
          states:
            - {name: Idle, behaviours: []}
            - {name: Show, behaviours: ["#orbs", "#missing"]}
)");
    auto& machine = *object(s, "/Graph").getComponent<StateMachine>();
    auto text = [&](const char* path) { return object(s, path).getComponent<RichText>()->text; };
    auto& values = *object(s, "/Values").getComponent<ParameterContainer>();
    // A scene naming a parameter of another type is refused; at run time the name can still lead to one.
    object(s, "/Graph").getComponents<ParameterToUI>()[1]->intParameter.name = "Word";
    t.frame();
    EXPECT_EQ(text("/Orbs"), "before") << "nothing before its state begins";
    struct Case {
        int value;
        const char* shown;
    };
    // The order matters: 0 after -5 shows that zero is written and not skipped, and it leaves the
    // parameter at 0 for the last check below.
    for (const Case c : {Case{1234, "1234"}, Case{-5, "-5"}, Case{0, "0"}}) {
        // The value is set before the transition because it is read as the state begins.
        values.setInt("Reisyu", c.value);
        machine.transition("Show");
        t.frame();
        EXPECT_EQ(text("/Orbs"), c.shown);
        // A parameter of another type reads as 0.
        EXPECT_EQ(text("/Missing"), "0");
        // Back to Idle, so the next case enters Show afresh.
        machine.transition("Idle");
        t.frame();
    }
    // While the state stays, a change is not followed.
    machine.transition("Show");
    // This frame lets the state begin with 0 on the label. Without it, 77 would already be in
    // place when the value is read.
    t.frame();
    values.setInt("Reisyu", 77);
    t.frame();
    EXPECT_EQ(text("/Orbs"), "0");
}

}  // namespace
}  // namespace hm

/*
 * Runs small scenes written as text and checks what state behaviours do to the objects,
 * parameters, camera effects and mixer around them. Most tests build a scene with machineScene,
 * from extra objects, the behaviours on trial and the ids the state lists, run one frame, and then
 * move the machine with enter and leave. What a behaviour reads has to be in place before the
 * state begins, and its results are read after. The lists of recorded camera and mixer calls
 * belong to the fixture, so they outlive a single scene, while tests that loop over scenes unload
 * each one before the next. The child calculator needs no state and is called directly.
 */
#include <gtest/gtest.h>

#include "glue/CalculatorChildSceneobject.h"
#include "glue/GlueFixture.h"
#include "glue/SendClickObject.h"
#include "glue/SendSceneobject.h"
#include "platform/input/Button.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/DrawList.h"
#include "platform/input/EventSystem.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/input/Slider.h"
#include "platform/draw/TextMeasurer.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {
namespace {

using Call = RecordingCameraEffects::Call;
using test::GlueFixture;

struct StateGlueTest : GlueFixture {
    // Enters "On" and runs a frame in it.
    void enter(Scene& s) {
        // The state begins inside transition() itself; the frame after it adds the first update. A
        // test that must tell the two apart calls transition() on its own.
        machine(s).transition("On");
        t.frame();
    }
    // Goes back to "Idle" and runs a frame, so whatever the state undoes at its end is done when
    // this returns.
    void leave(Scene& s) {
        machine(s).transition("Idle");
        t.frame();
    }
};

// The block is checked both ways, by the engine's input flag and by a click that must be refused.
TEST_F(StateGlueTest, EventSystemStopBlocksTapsWhileTheStateIsActiveAndRestoresThemAfter) {
    Scene& s = machineScene("input", R"(
  - name: Events
    components:
      - class: EventSystem
  - name: Target
    components:
      - class: Button
)", "      - {class: EventSystemStop, id: stop, fields: {eventSystem: /Events}}", "\"#stop\"");
    t.frame();
    GameObject& target = object(s, "/Target");
    ASSERT_TRUE(t.engine.inputEnabled());
    enter(s);
    for (int i = 0; i < 3; ++i) {
        // Checked again after each frame, so the block has to last as long as the state and not
        // only for the frame in which it began.
        EXPECT_FALSE(t.engine.inputEnabled()) << "frame " << i;
        EXPECT_FALSE(t.engine.click(target));
        t.frame();
    }
    leave(s);
    EXPECT_TRUE(t.engine.inputEnabled());
    EXPECT_TRUE(t.engine.click(target));
    // A second run of the state blocks again.
    enter(s);
    EXPECT_FALSE(t.engine.inputEnabled());
}

// The recorder keeps calls in order, so comparing whole lists checks which effects were called,
// their order and their times, and that nothing else was called.
TEST_F(StateGlueTest, CameraEffectsStartInTheirOrderAndOnlyDrunkAndThermalStopAtTheEnd) {
    struct Case {
        const char* flags;
        std::vector<Call> atBegin, atEnd;
    };
    const auto D = CameraEffect::Drunk, G = CameraEffect::Glitch, G2 = CameraEffect::Glitch2,
               G3 = CameraEffect::Glitch3, C = CameraEffect::ChromaticAberration, T = CameraEffect::ThermalVision;
    // Glitch effects and the chromatic one are played with their time and need no call at the end.
    // Drunk and thermal are switched on without a time, and the 1.5 goes with the call that
    // switches them off.
    const Case cases[] = {
        {"Glitch: true", {Call{Call::Kind::Play, G, 1.5f}}, {}},
        {"drink: true", {RecordingCameraEffects::on(D)}, {RecordingCameraEffects::off(D, 1.5f)}},
        {"Thermavision: true, Chromatical: true",
         {RecordingCameraEffects::played(C, 1.5f), RecordingCameraEffects::on(T)},
         {RecordingCameraEffects::off(T, 1.5f)}},
        // Declared out of order in the file: the calls still come in the fixed order.
        {"Thermavision: true, Glitch3: true, Chromatical: true, Glitch2: true, Glitch: true, drink: true",
         {RecordingCameraEffects::on(D), RecordingCameraEffects::played(G, 1.5f), RecordingCameraEffects::played(G2, 1.5f),
          RecordingCameraEffects::played(G3, 1.5f), RecordingCameraEffects::played(C, 1.5f), RecordingCameraEffects::on(T)},
         {RecordingCameraEffects::off(D, 1.5f), RecordingCameraEffects::off(T, 1.5f)}},
        {"", {}, {}},
    };
    int n = 0;
    for (auto& c : cases) {
        // The recorder is shared by all the cases, so calls from the one before must go before
        // this scene starts.
        effects.calls.clear();
        // The comma is added only after flags, so the empty case gives "{time: 1.5}" and still
        // reads as a valid map.
        const std::string fields = std::string("{") + c.flags + (*c.flags ? ", " : "") + "time: 1.5}";
        Scene& s = machineScene("fx" + std::to_string(n++), "",
                                "      - {class: StateCameraEffect, id: fx, fields: " + fields + "}", "\"#fx\"");
        t.frame();
        enter(s);
        EXPECT_EQ(effects.calls, c.atBegin) << c.flags;
        t.frame();
        EXPECT_EQ(effects.calls, c.atBegin) << "updates add nothing: " << c.flags;
        // Emptied before leaving, so that the next comparison sees only the calls made at the end
        // of the state.
        effects.calls.clear();
        leave(s);
        EXPECT_EQ(effects.calls, c.atEnd) << c.flags;
        t.engine.unloadScene(s.name());
    }
}

// The entry's name is the id: it is read as a number and written to "StoryID" of the object tagged
// GameController, and the trigger string is set along with it.
TEST_F(StateGlueTest, SendClickObjectPassesADecimalEntryNameToTheController) {
    struct Case {
        const char* entry;
        int id;           // what the controller's "StoryID" holds afterwards (it starts at 7)
        const char* trigger;
    };
    // The whole name must be a number that fits an int. "500a" has digits first and is still
    // refused, and "99999999999" is above 2147483647. A refused name leaves both values alone, so
    // the trigger stays "none" as well.
    const Case cases[] = {
        {"500", 500, "Open"}, {"12", 12, "Open"}, {"-3", -3, "Open"},
        // Names that are not an id in decimal leave the controller as it was.
        {"Story500", 7, "none"}, {"500a", 7, "none"}, {"", 7, "none"}, {"99999999999", 7, "none"},
    };
    for (auto& c : cases) {
        Scene& s = machineScene(std::string("click") + std::to_string(&c - cases), R"(
  - name: Controller
    tag: GameController
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: StoryID, type: Int, value: 7}
            - {name: Trigger, type: String, value: none}
  - name: Entry
)", R"(      - {class: SendClickObject, id: send, fields: {FindString: StoryID, Cont: /Entry, TriggerString: Open, Tag: GameController}})",
                                "\"#send\"");
        // Renamed only after loading, because the scene's text refers to the object as /Entry. The
        // new name must be there before the state begins, which is when it is read.
        object(s, "/Entry").setName(c.entry);
        t.frame();
        enter(s);
        auto* controller = object(s, "/Controller").getComponent<ParameterContainer>();
        EXPECT_EQ(controller->getInt("StoryID"), c.id) << '"' << c.entry << '"';
        EXPECT_EQ(controller->getString("Trigger"), c.trigger) << '"' << c.entry << '"';
        // The controller is found by its tag and kept in the field even when the name was refused.
        EXPECT_EQ(object(s, "/Graph").getComponent<SendClickObject>()->GameControllerObj.get(), &object(s, "/Controller"));
        t.engine.unloadScene(s.name());
    }
}

// Here the entry carries its own container, and the number in its name goes into that container's
// "Id", which starts at 7.
TEST_F(StateGlueTest, NameToParameterWritesAnEntrysIdAndLeavesOtherNamesAlone) {
    // A leading plus sign is accepted, so "+3" gives 3. Text, trailing letters, an empty name and
    // a number too large for an int leave the 7 in place.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"+3", 3}, {"Seed", 7}, {"12a", 7}, {"", 7}, {"99999999999", 7}};
    for (auto& [name, id] : cases) {
        Scene& s = machineScene(std::string("named") + std::to_string(&name - &cases[0].first), R"(
  - name: Entry
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Id, type: Int, value: 7}
)", R"(      - {class: NameToParameter, id: id, fields: {named: /Entry, intParameter: {container: /Entry, name: Id}}})",
                                "\"#id\"");
        // Looked up before the rename, since the path /Entry no longer leads to the object
        // afterwards. The reference stays good.
        GameObject& entry = object(s, "/Entry");
        entry.setName(name);
        t.frame();
        enter(s);
        EXPECT_EQ(entry.getComponent<ParameterContainer>()->getInt("Id"), id) << '"' << name << '"';
        t.engine.unloadScene(s.name());
    }
}

// The entry is called "500", a valid id, so the click behaviour gets as far as sending and meets a
// container with neither "Missing" nor "Trigger". The last sender has a tag that no object
// carries.
TEST_F(StateGlueTest, ControllerReportsCreateNothingAndSurviveAMissingController) {
    Scene& s = machineScene("reports", R"(
  - name: Controller
    tag: GameController
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Picked, type: GameObject, value: null}
  - name: "500"
)", R"(      - {class: SendClickObject, id: click, fields: {FindString: Missing, Cont: "/500", TriggerString: Open, Tag: GameController}}
      - {class: SendSceneobject, id: self, fields: {Tag: GameController, ParameterName: Picked}}
      - {class: SendSceneobject, id: nobody, fields: {Tag: NoSuchTag, ParameterName: Picked}})",
                            "\"#click\", \"#self\", \"#nobody\"");
    t.frame();
    enter(s);
    auto* controller = object(s, "/Controller").getComponent<ParameterContainer>();
    EXPECT_EQ(controller->getObject("Picked"), &object(s, "/Graph")) << "the object carrying the machine";
    // A name the container lacks is not created; there was no "Trigger" to set either.
    EXPECT_EQ(controller->parameterCount(), 1u);
    // The components come in the order of the scene's text: first the sender that finds its
    // controller, then the one that finds none. The second names "Picked" too, yet the value set
    // by the first stands.
    auto senders = object(s, "/Graph").getComponents<SendSceneobject>();
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0]->GameControllerObj.get(), &object(s, "/Controller"));
    EXPECT_EQ(senders[1]->GameControllerObj.get(), nullptr);
}

TEST_F(StateGlueTest, UpdatingTextFollowsItsParameterOnEveryUpdateWhileActive) {
    Scene& s = machineScene("text", R"(
  - name: Values
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Name, type: String, value: first}
  - name: Label
    components:
      - class: Label
)", "      - {class: StateUpdatingText, id: text, fields: {StringParameter: {container: /Values, name: Name}, Text: /Label}}",
                            "\"#text\"");
    t.frame();
    auto* values = object(s, "/Values").getComponent<ParameterContainer>();
    auto* label = object(s, "/Label").getComponent<Label>();
    // The parameter already holds "first", but nothing is copied before the state begins.
    EXPECT_EQ(label->text, "");
    // Calls transition() without the frame that enter() adds, so the text can only come from the
    // state's beginning and not from an update.
    machine(s).transition("On");
    EXPECT_EQ(label->text, "first") << "shown as the state begins";
    // The empty string comes last on purpose of the checks below: it must be copied like any other
    // text, and it leaves the label at "" when the state ends.
    for (const char* v : {"second", "third", ""}) {
        values->setString("Name", v);
        t.frame();
        EXPECT_EQ(label->text, v);
    }
    // leave() moves the machine before it runs its frame, so no update of the state sees "after".
    values->setString("Name", "after");
    leave(s);
    t.frame();
    EXPECT_EQ(label->text, "") << "no longer followed once the state is left";
}

// ON is applied first and OFF second, so with both set the button ends off whichever way it
// started.
TEST_F(StateGlueTest, ButtonSetterEndsNotInteractableWhenBothFlagsAreSet) {
    struct Case {
        const char* flags;
        bool startsAs, endsAs;
    };
    // A flag set to false does nothing; it is not the opposite order. "ON: false" leaves a button
    // that was off as it was, and "OFF: false" leaves one that was on.
    const Case cases[] = {
        {"ON: true", false, true}, {"OFF: true", true, false}, {"ON: true, OFF: true", true, false},
        {"ON: true, OFF: true", false, false}, {"ON: false", false, false}, {"OFF: false", true, true},
    };
    for (auto& c : cases) {
        const std::string name = "button" + std::to_string(&c - cases);
        Scene& s = machineScene(name, "  - {name: B, components: [{class: Button}]}\n",
                                std::string("      - {class: StateButtonSetter, id: set, fields: {") + c.flags + ", button: /B}}",
                                "\"#set\"");
        t.frame();
        auto* button = object(s, "/B").getComponent<Button>();
        // Set by hand before the state begins, so each case has a known start and one that ends
        // unchanged can be told from one that was switched.
        button->interactable = c.startsAs;
        enter(s);
        EXPECT_EQ(button->interactable, c.endsAs) << c.flags << " from " << c.startsAs;
        t.engine.unloadScene(name);
    }
}

TEST_F(StateGlueTest, SetActiveSwitchesItsTargetEachTimeTheStateBegins) {
    struct Case {
        bool startsOn, active;
    };
    // All four pairs of start and wanted value, so a target that already stands right is covered
    // too: it must be set, not toggled.
    const Case cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (auto& c : cases) {
        const std::string name = "active" + std::to_string(&c - cases);
        Scene& s = machineScene(name, "  - {name: Panel, children: [{name: Inner}]}\n",
                                std::string("      - {class: StateSetActive, id: set, fields: {target: /Panel, active: ") +
                                    (c.active ? "true" : "false") + "}}",
                                "\"#set\"");
        t.frame();
        GameObject& panel = object(s, "/Panel");
        panel.setActive(c.startsOn);
        enter(s);
        EXPECT_EQ(panel.activeSelf(), c.active) << name;
        // Switched back by hand, it is switched again when the state begins the next time.
        panel.setActive(!c.active);
        // Leaving the state restores nothing: the value set by hand just above must still be
        // there.
        leave(s);
        EXPECT_EQ(panel.activeSelf(), !c.active) << name;
        enter(s);
        EXPECT_EQ(panel.activeSelf(), c.active) << name;
        EXPECT_TRUE(object(s, "/Panel/Inner").activeSelf()) << "children keep their own switch";
        t.engine.unloadScene(name);
    }
}

// Six behaviours share one state and each writes to a different target, so one entry into the
// state checks them all.
TEST_F(StateGlueTest, ValuesReachLabelsSlidersRectanglesMixerAndFlowchart) {
    Scene& s = machineScene("values", R"(
  - name: Values
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: HP, type: Int, value: -42}
            - {name: HPMax, type: Float, value: 250}
  - {name: Rich, components: [{class: RichText}]}
  - {name: Count, components: [{class: RichText}]}
  - {name: Bar, components: [{class: Slider}]}
  - {name: Panel, transform: {rect: true, sizeDelta: {x: 10, y: 10}}}
  - name: Flow
    components:
      - class: Flowchart
        fields:
          variables: [{name: hits, type: Int, value: 0}]
          blocks:
            - name: Hit
              message: hit
              commands: ["#add"]
      - {class: SetVariable, id: add, fields: {variable: hits, operation: Add, value: {type: Constant, value: 1}}}
)", R"(      - {class: ToRichText, id: rich, fields: {Text: /Rich, Tex: "<b>ようこそ</b>"}}
      - {class: ParameterToUI, id: count, fields: {Text: /Count, intParameter: {container: /Values, name: HP}}}
      - {class: ToSliderMax, id: bar, fields: {Slider: /Bar, flexibleFloat: {type: Parameter, parameter: {container: /Values, name: HPMax}}}}
      - {class: ChengeRectTransfom, id: size, fields: {rectTransform: /Panel, width: 320, height: 48.5}}
      - {class: AudioMixerVolume, id: volume, fields: {audioMixer: Master, Volume: -80, ExposedParameters: BGMVolume}}
      - {class: SendFlowMessage, id: message, fields: {flowchart: /Flow, message: hit}})",
                            R"("#rich", "#count", "#bar", "#size", "#volume", "#message")");
    t.frame();
    enter(s);
    EXPECT_EQ(object(s, "/Rich").getComponent<RichText>()->text, "<b>ようこそ</b>");
    // The Int parameter is written as plain decimal text, sign included.
    EXPECT_EQ(object(s, "/Count").getComponent<RichText>()->text, "-42");
    // The slider's maximum comes through a value that points to a parameter, here the Float HPMax
    // of 250, and not from a constant.
    EXPECT_EQ(object(s, "/Bar").getComponent<Slider>()->maxValue, 250);
    EXPECT_EQ(object(s, "/Panel").transform().sizeDelta, (Vector2{320, 48.5f}));
    EXPECT_EQ(mixer.calls, (std::vector<RecordingAudioMixer::Call>{{"Master", "BGMVolume", -80}}));
    EXPECT_EQ(mixer.getFloat("Master", "BGMVolume"), -80);
    // The message "hit" starts the block that listens for it, and its one command adds 1 to a
    // variable that began at 0. A result of 2 would mean the message was sent twice.
    EXPECT_EQ(object(s, "/Flow").getComponent<Flowchart>()->getInt("hits"), 1);
    // Each runs as the state begins, not on its updates.
    object(s, "/Values").getComponent<ParameterContainer>()->setInt("HP", 3);
    // HP is now 3, but the count keeps -42 after another frame. This is the difference from
    // StateUpdatingText, which copies on each update.
    t.frame();
    EXPECT_EQ(object(s, "/Count").getComponent<RichText>()->text, "-42");
    EXPECT_EQ(object(s, "/Flow").getComponent<Flowchart>()->getInt("hits"), 1);
    EXPECT_EQ(mixer.calls.size(), 1u);
}

// Names are compared with the direct children only, and the result goes to the output slot, null
// when none matches.
TEST_F(StateGlueTest, ChildCalculatorYieldsTheNamedDirectChildOrNone) {
    Scene& s = load("children", R"(objects:
  - name: Parent
    children:
      - name: A
        children:
          - name: Deep
      - name: Slashed
      - name: B
  - name: Calc
    components:
      - {class: CalculatorChildSceneobject, fields: {ParentObject: {type: Constant, value: /Parent}, ChildName: {type: Constant, value: B}}}
)");
    t.frame();
    auto* calc = object(s, "/Calc").getComponent<CalculatorChildSceneobject>();
    struct Case {
        const char* name;
        GameObject* expected;
    };
    GameObject& parent = object(s, "/Parent");
    // Made in code: scene files keep slashes out of names.
    parent.children()[1]->setName("A/Deep");
    // The children stand in the order of the scene's text: A at 0, the renamed one at 1 and B at
    // 2.
    const Case cases[] = {
        {"B", parent.children()[2].get()},
        {"A", parent.children()[0].get()},
        // A grandchild is not a child, even through a path; an object may carry a slash in its name.
        {"Deep", nullptr},
        {"A/Deep", parent.children()[1].get()},
        {"C", nullptr},
        {"", nullptr},
    };
    for (auto& c : cases) {
        // Parent and name are constants here, so a case only changes the name and calculates
        // again. The slot still holds the answer of the case before, which each "none" case must
        // clear.
        calc->ChildName.constant = c.name;
        calc->calculate();
        EXPECT_EQ(calc->OutputSlotSceneObject.get().get(), c.expected) << c.name;
    }
    // No parent: none, and an earlier answer does not linger.
    calc->ChildName.constant = "B";
    calc->calculate();
    // Makes sure there is an answer to lose, so the null further down can only come from the
    // missing parent.
    ASSERT_NE(calc->OutputSlotSceneObject.get().get(), nullptr);
    calc->ParentObject.constant = nullptr;
    calc->calculate();
    EXPECT_EQ(calc->OutputSlotSceneObject.get().get(), nullptr);
}

// The marker sits under a panel that is scaled by 2, shifted and anchored to part of the canvas,
// so the screen point has to be carried back through the parents to land right.
TEST_F(StateGlueTest, TransformScreenPutsTheElementOverTheSceneObjectAsDrawn) {
    struct Case {
        int w, h;
        Vector3 world;
        const char* anchors;  // the element's anchors and pivot
    };
    // The cases change the screen's size and shape, the object's place, and the marker's anchors
    // and pivot: centred, in a corner, and stretched between anchors. The result must not depend
    // on them.
    const Case cases[] = {
        {540, 960, {0, 0, 5}, "anchorMin: {x: 0.5, y: 0.5}, anchorMax: {x: 0.5, y: 0.5}"},
        {1080, 1920, {1.5f, -2, 0}, "anchorMin: {x: 0, y: 0}, anchorMax: {x: 0, y: 0}, pivot: {x: 0, y: 1}"},
        {1080, 2340, {-2, 3.25f, 0}, "anchorMin: {x: 0.2, y: 0}, anchorMax: {x: 0.8, y: 1}, pivot: {x: 0.25, y: 0.5}"},
    };
    for (auto& c : cases) {
        const std::string name = "screen" + std::to_string(&c - cases);
        // Set before the scene is built, so its first frame already has the size of this case.
        t.engine.setScreen({c.w, c.h, {0, 0, float(c.w), float(c.h)}, c.w, c.h});
        Scene& s = machineScene(name, std::string(R"(
  - name: Camera
    components: [{class: Camera}]
  - name: Values
    components:
      - class: ParameterContainer
        fields:
          parameters: [{name: Seed, type: GameObject, value: /Seed}]
  - name: Seed
  - name: Canvas
    components: [{class: Canvas}]
    children:
      - name: Panel
        transform: {rect: true, scale: {x: 2, y: 2, z: 1}, anchorMin: {x: 0, y: 0}, anchorMax: {x: 1, y: 0.5}, anchoredPosition: {x: 30, y: -12}}
        children:
          - name: Marker
            transform: {rect: true, position: {x: 0, y: 0, z: 9}, sizeDelta: {x: 40, y: 40}, )") + c.anchors + R"(}
            components: [{class: Image}]
)",
                                "      - {class: TransformScreen, id: place, fields: {sceneObjectParameter: {container: /Values, name: Seed}, myRectTfm: /Canvas/Panel/Marker}}",
                                "\"#place\"");
        // Placed before the state begins, since that is when the element is put over it.
        object(s, "/Seed").setWorldPosition(c.world);
        t.frame();
        enter(s);
        EstimatingTextMeasurer measurer;
        DrawListBuilder builder(nullptr, measurer);
        // The position is taken from the draw list, which is what would be drawn, and not from the
        // marker's own fields, so a mistake in the parents' scale or anchors shows up.
        const DrawList list = builder.build(t.engine);
        auto items = list.itemsOf("/Canvas/Panel/Marker");
        ASSERT_EQ(items.size(), 1u);
        const Transform& marker = object(s, "/Canvas/Panel/Marker").transform();
        // Where the pivot landed, in pixels with y up.
        const Rect r = items[0]->rect;
        // The drawn rectangle has y going down from the top, while the pivot counts up from the
        // bottom edge, so both are turned over. In the second case pivot.y is 1, which makes (1 -
        // 1) * height zero: the pivot lies on the top edge, at 1920 - r.y.
        const Vector2 pivot{r.x + marker.pivot.x * r.width, float(c.h) - (r.y + (1 - marker.pivot.y) * r.height)};
        const Vector2 want = Camera::main(t.engine)->worldToScreen(c.world);
        EXPECT_NEAR(pivot.x, want.x, 1e-2) << name;
        EXPECT_NEAR(pivot.y, want.y, 1e-2) << name;
        // The scene gives the marker a z of 9, and placing it sets the depth to 0.
        EXPECT_EQ(marker.localPosition.z, 0);
        t.engine.unloadScene(name);
    }
}

// The first behaviour has a null target. The second has a real one, /Camera, but its element has
// no canvas above it.
TEST_F(StateGlueTest, TransformScreenLeavesAnElementOutsideACanvasOrWithoutATargetAlone) {
    Scene& s = machineScene("loose", R"(
  - name: Camera
    components: [{class: Camera}]
  - name: Values
    components:
      - class: ParameterContainer
        fields:
          parameters: [{name: Seed, type: GameObject, value: null}, {name: Other, type: GameObject, value: /Camera}]
  - name: Loose
    transform: {rect: true, anchoredPosition: {x: 3, y: 4}}
)", R"(      - {class: TransformScreen, id: none, fields: {sceneObjectParameter: {container: /Values, name: Seed}, myRectTfm: /Loose}}
      - {class: TransformScreen, id: loose, fields: {sceneObjectParameter: {container: /Values, name: Other}, myRectTfm: /Loose}})",
                            "\"#none\", \"#loose\"");
    t.frame();
    enter(s);
    // Both behaviours point at the same element, so this one check covers the two: a write by
    // either would move it from (3, 4).
    EXPECT_EQ(object(s, "/Loose").transform().anchoredPosition, (Vector2{3, 4}));
}

}  // namespace
}  // namespace hm

/*
 * Flow commands are run from flowchart blocks in small scenes written as YAML, and each test
 * checks what they leave behind in parameters, variables, labels, camera effects, input and the
 * set of loaded scenes. A test composes its scene text, steps a frame, executes a block and then
 * reads the components or the recorders. The recorders and the log belong to the fixture, so a
 * test that loops over cases has to keep one case's traces apart from the next. The scene loading
 * tests also replace the engine's scene source, which lets them see each read of a scene.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "glue/FlowStateParamInt.h"
#include "glue/GlueFixture.h"
#include "platform/input/Button.h"
#include "platform/input/EventSystem.h"
#include "platform/draw/Image.h"
#include "platform/params/ParameterContainer.h"
#include "platform/draw/RichText.h"
#include "platform/load/SceneLoader.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {
namespace {

using Call = RecordingCameraEffects::Call;

struct FlowGlueTest : test::GlueFixture {
    // A scene whose /Flow flowchart has one block "Run" of the commands `ids`, declared in `commands`.
    Scene& flowScene(const std::string& name, const std::string& others, const std::string& commands,
                     const std::string& ids, const std::string& variables = "[]") {
        // The pieces are pasted in as text, so indentation carries the structure: list items of
        // `others` start at two spaces, those of `commands` at six, and `ids` lands inside
        // brackets as quoted "#id" entries. This flowchart comes after `commands`, so when those
        // bring a flowchart of their own, that one is component 0 and this one component 1.
        return load(name, "objects:\n" + others + R"(
  - name: Flow
    components:
)" + commands + R"(
      - class: Flowchart
        fields:
          variables: )" + variables + R"(
          blocks:
            - {name: Run, commands: [)" + ids + "]}\n");
    }
    // Meant for scenes with a single flowchart; tests whose commands add another pick theirs by
    // index from getComponents.
    Flowchart& flow(Scene& s) { return *object(s, "/Flow").getComponent<Flowchart>(); }
    // Runs the block and checks it finished in the same go.
    void run(Scene& s) {
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own
        // expectations.
        ASSERT_TRUE(flow(s).executeBlock("Run"));
        EXPECT_FALSE(flow(s).isRunning("Run")) << "every command goes on at once";
    }
};

// Three parameters of two types. Tests compare parameterCount() with 3 to show that a command
// given an unknown name did not create a parameter.
const char* kValues = R"(
  - name: Values
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Count, type: Int, value: 2}
            - {name: Seen, type: Bool, value: false}
            - {name: Flag, type: Bool, value: true}
)";

TEST_F(FlowGlueTest, StateParamIntAddsOrTakesAwayWithoutALowerBound) {
    struct Case {
        const char* keyword;
        bool add;
        int amount;
        // For the rows that name another parameter this is still Count, which has to keep its 2.
        int expected;  // the parameter afterwards
        int number;    // the working value afterwards
    };
    // Count starts at 2 in each row. Taking away 3 gives -1 with no stop at zero, and taking away
    // -4 gives 2 + 4 = 6. For Missing the working value is 0 + 3 = 3 and for Seen 0 - 1 = -1,
    // while Count stays 2.
    const Case cases[] = {
        {"Count", false, 3, -1, -1}, {"Count", true, 3, 5, 5}, {"Count", false, -4, 6, 6}, {"Count", true, 0, 2, 2},
        // A missing name, or one of another type, reads 0 and is not written.
        {"Missing", true, 3, 2, 3}, {"Seen", false, 1, 2, -1},
    };
    // The loop variable has to be a reference: &c - cases is the row's index only while c is the
    // array element itself, not a copy.
    for (auto& c : cases) {
        const std::string name = "int" + std::to_string(&c - cases);
        // A scene for each row gives it a new container, so no row starts from the sum the one
        // before left.
        Scene& s = flowScene(name, kValues,
                             std::string("      - {class: FlowStateParamInt, id: p, fields: {ParameterContainer: /Values, keyword: ") +
                                 c.keyword + ", Int: " + std::to_string(c.amount) + ", Add: " + (c.add ? "true" : "false") + "}}",
                             "\"#p\"");
        t.frame();
        run(s);
        auto* values = object(s, "/Values").getComponent<ParameterContainer>();
        EXPECT_EQ(values->getInt("Count"), c.expected) << name;
        EXPECT_EQ(values->parameterCount(), 3u) << name;
        EXPECT_FALSE(values->getBool("Seen")) << name;
        // The working value is checked apart from the parameter, because it is computed even where
        // nothing can be written.
        EXPECT_EQ(object(s, "/Flow").getComponent<FlowStateParamInt>()->number, c.number) << name;
        t.engine.unloadScene(name);
    }
}

TEST_F(FlowGlueTest, CameraEffectFadesDrunkAndThermalOutAsItGoesOn) {
    struct Case {
        const char* flags;
        std::vector<Call> calls;
    };
    const auto D = CameraEffect::Drunk, T = CameraEffect::ThermalVision;
    using R = RecordingCameraEffects;
    // The calls come in the effects' own order, not in that of the flags: the third row names
    // Thermavision first, yet Drunk is switched on before it. Drunk and thermal vision give an on
    // and, after the other effects, an off that fades over `time`, here 2; the glitches and the
    // aberration are single played calls.
    const Case cases[] = {
        {"drink: true", {R::on(D), R::off(D, 2)}},
        {"Glitch: true", {R::played(CameraEffect::Glitch, 2)}},
        {"Thermavision: true, Glitch2: true, drink: true",
         {R::on(D), R::played(CameraEffect::Glitch2, 2), R::on(T), R::off(D, 2), R::off(T, 2)}},
        {"Chromatical: true, Glitch3: true",
         {R::played(CameraEffect::Glitch3, 2), R::played(CameraEffect::ChromaticAberration, 2)}},
    };
    for (auto& c : cases) {
        const std::string name = "fx" + std::to_string(&c - cases);
        Scene& s = flowScene(name, "", std::string("      - {class: FlowCameraEffect, id: fx, fields: {") + c.flags + ", time: 2}}",
                             "\"#fx\"");
        t.frame();
        // The recorder outlives each row's scene, so it is emptied here to leave only the calls of
        // the coming run.
        effects.calls.clear();
        run(s);
        // Comparing whole lists checks order and number too, so an extra call fails as surely as a
        // missing one.
        EXPECT_EQ(effects.calls, c.calls) << c.flags;
        t.engine.unloadScene(name);
    }
}

TEST_F(FlowGlueTest, EventSystemStopFalseReEnablesWhatAnEarlierCommandDisabled) {
    // The scene has two flowcharts on /Flow: the one in the commands text runs stop and go as
    // separate blocks, the one flowScene adds runs both in a row.
    Scene& s = flowScene("input", "  - {name: Events, components: [{class: EventSystem}]}\n  - {name: B, components: [{class: Button}]}\n",
                         R"(      - {class: FlowEventSystemStop, id: stop, fields: {Stop: true, eventSystem: /Events}}
      - {class: FlowEventSystemStop, id: go, fields: {Stop: false, eventSystem: /Events}}
      - class: Flowchart
        fields:
          blocks:
            - {name: Stop, commands: ["#stop"]}
            - {name: Go, commands: ["#go"]})",
                         "\"#stop\", \"#go\"");
    t.frame();
    Flowchart& chart = *object(s, "/Flow").getComponents<Flowchart>()[0];
    GameObject& button = object(s, "/B");
    ASSERT_TRUE(chart.executeBlock("Stop"));
    // The engine's switch is off as soon as the block has run; no frame has to pass first.
    EXPECT_FALSE(t.engine.inputEnabled());
    t.frame();
    // The refused click comes a frame later, which shows that input stays off until a command
    // turns it on again.
    EXPECT_FALSE(t.engine.click(button));
    ASSERT_TRUE(chart.executeBlock("Go"));
    EXPECT_TRUE(t.engine.inputEnabled());
    EXPECT_TRUE(t.engine.click(button));
    // Within one block: the last one wins.
    ASSERT_TRUE(object(s, "/Flow").getComponents<Flowchart>()[1]->executeBlock("Run"));
    // The block switches input off and then on, so the state it leaves is that of "#go", its
    // second command.
    EXPECT_TRUE(t.engine.inputEnabled());
}

TEST_F(FlowGlueTest, VariablesParametersAndLabelsMoveBothWays) {
    // Each target starts out different from what its command should leave: count is 0, flag and
    // Seen are false, the button is not interactable and the picture shows old.png. An expectation
    // therefore cannot pass just because nothing happened.
    Scene& s = flowScene("vars", std::string(kValues) + R"(
  - {name: Text, components: [{class: RichText}]}
  - {name: Number, components: [{class: RichText}]}
  - {name: Picture, components: [{class: Image, fields: {sprite: {address: old.png}}}]}
  - {name: B, components: [{class: Button, fields: {interactable: false}}]}
)",
                         R"(      - {class: FlowSetVariable, id: int, fields: {intParameter: {container: /Values, name: Count}, flowchart: /Flow, keyword: count}}
      - {class: FlowSetVariable, id: nothing, fields: {intParameter: {container: /Values, name: Count}, flowchart: /Flow, keyword: flag}}
      - {class: FlowSetBool, id: bool, fields: {BoolParameter: {container: /Values, name: Flag}, flowchart: /Flow, keyword: flag}}
      - {class: FlowParamerterContiner, id: seen, fields: {ParameterContainer: /Values, keyword: Seen, Bool: true}}
      - {class: FlowParamerterContiner, id: absent, fields: {ParameterContainer: /Values, keyword: Absent, Bool: true}}
      - {class: FlowToRichText, id: text, fields: {Text: /Text, Tex: "<color=#ff0000>注意</color>"}}
      - {class: FlowParamText, id: number, fields: {Text: /Number, intParameter: {container: /Values, name: Count}}}
      - {class: FlowSetImage, id: picture, fields: {image: /Picture, sprite: {address: creatures/12.png}}}
      - {class: FlowButtonSetter, id: button, fields: {ON: true, button: /B}}
      - {class: FlowMixerVolume, id: volume, fields: {audioMixer: Master, Volume: 0.5, ExposedParameters: SEVolume}})",
                         R"("#int", "#nothing", "#bool", "#seen", "#absent", "#text", "#number", "#picture", "#button", "#volume")",
                         "[{name: count, type: Int, value: 0}, {name: flag, type: Bool, value: false}]");
    t.frame();
    run(s);
    Flowchart& chart = flow(s);
    EXPECT_EQ(chart.getInt("count"), 2);
    EXPECT_TRUE(chart.getBool("flag")) << "an integer does not go into a boolean variable";
    // Aiming an integer at `flag` must not add a second variable of that name beside the boolean
    // one.
    EXPECT_EQ(chart.variables.size(), 2u);
    auto* values = object(s, "/Values").getComponent<ParameterContainer>();
    EXPECT_TRUE(values->getBool("Seen"));
    // Absent is not in the container, and setting it leaves the count at three.
    EXPECT_EQ(values->parameterCount(), 3u);
    EXPECT_EQ(object(s, "/Text").getComponent<RichText>()->text, "<color=#ff0000>注意</color>");
    EXPECT_EQ(object(s, "/Number").getComponent<RichText>()->text, "2");
    EXPECT_EQ(object(s, "/Picture").getComponent<Image>()->sprite.address, "creatures/12.png");
    EXPECT_TRUE(object(s, "/B").getComponent<Button>()->interactable);
    // The list must hold exactly this one call, with the mixer's name, the exposed parameter and
    // the volume passed on unchanged.
    EXPECT_EQ(mixer.calls, (std::vector<RecordingAudioMixer::Call>{{"Master", "SEVolume", 0.5f}}));

    // The copies are taken when the commands run, not kept in step.
    values->setInt("Count", -9);
    // From here the container holds -9 and false while the flowchart still has 2 and true, so the
    // next checks can tell an old copy from a new one.
    values->setBool("Flag", false);
    EXPECT_EQ(chart.getInt("count"), 2);
    // Running the same block again takes new copies, so the commands keep no state that would stop
    // a second run.
    run(s);
    EXPECT_EQ(chart.getInt("count"), -9);
    EXPECT_FALSE(chart.getBool("flag"));
    EXPECT_EQ(object(s, "/Number").getComponent<RichText>()->text, "-9");
}

struct SceneLoadTest : FlowGlueTest {
    // One entry for each time the engine asks for a scene, in order. Tests clear it after their
    // own scene is up, so that only the loads under test are left.
    std::vector<std::string> reads;
    SceneLoadTest() {
        // Scenes by name: "Target" is built in code and counts its reads; the rest come from files.
        auto fromFiles = SceneLoader(registry, dir.string()).source();
        // fromFiles is captured by copy because the engine keeps this function after the
        // constructor's local is gone.
        t.engine.setSceneSource([this, fromFiles](Engine& e, const std::string& name, Scene& scene) {
            reads.push_back(name);
            if (name != "Target") return fromFiles(e, name, scene);
            scene.createObject("Here");
            return true;
        });
    }
    // Counts by name because several loaded scenes may share one, which a lookup by name alone
    // would not show.
    int copies(const std::string& name) const {
        int n = 0;
        for (Scene* s : t.engine.scenes()) n += s->name() == name;
        return n;
    }
};

TEST_F(SceneLoadTest, SingleThenAddLoadsTheSceneTwiceSingleFirst) {
    // The `nothing` command has neither Single nor Add set and runs first; the two reads expected
    // below leave no room for a load from it.
    Scene& s = flowScene("menu", "", "      - {class: FlowSceneLoad, id: load, fields: {Single: true, Add: true, SceneName: Target}}\n"
                                     "      - {class: FlowSceneLoad, id: nothing, fields: {SceneName: Target}}",
                         "\"#nothing\", \"#load\"");
    t.frame();
    reads.clear();
    // The helper run() would not do here: it asks the flowchart again after the block, and by then
    // the single load has replaced the scene `s` refers to.
    ASSERT_TRUE(flow(s).executeBlock("Run"));
    // Both reads are there before a frame has passed, so this command loads on the spot, unlike
    // the async one.
    EXPECT_EQ(reads, (std::vector<std::string>{"Target", "Target"}));
    // Had the additive load come first, the single one would have unloaded it again.
    EXPECT_EQ(copies("Target"), 2);
    EXPECT_EQ(copies("menu"), 0) << "the single load replaced the flowchart's own scene";
    t.frame();
    EXPECT_EQ(copies("Target"), 2);
}

// A scene that loads itself beside itself when it starts, directly or through another, loaded anew each
// time without end (each copy's start loads the next). The cycle is refused where it closes and logged;
// the scenes before it load. The source gives up after 20 reads of a name, so a cycle let through shows
// as a count here instead of a run that never ends.
TEST_F(FlowGlueTest, ASceneLoadedBesideItselfIsNotLoadedAgainAndTheCycleIsLogged) {
    std::map<std::string, int> reads;
    auto fromFiles = SceneLoader(registry, dir.string()).source();
    // The function refers to locals of this test, so the engine must not load a scene through it
    // once the test body has ended.
    t.engine.setSceneSource([&](Engine& e, const std::string& name, Scene& scene) {
        return ++reads[name] <= 20 && fromFiles(e, name, scene);
    });
    auto loader = [](const char* cls, const char* scene) {
        // Doubled braces come out of fmt::format as single YAML braces. The block has onStart set,
        // so a loaded scene asks for the next one without any executeBlock call.
        return fmt::format(R"(objects:
  - name: Flow
    components:
      - {{class: {}, id: load, fields: {{Add: true, SceneName: {}}}}}
      - class: Flowchart
        fields: {{blocks: [{{name: Open, onStart: true, commands: ["#load"]}}]}}
)", cls, scene);
    };
    struct Case {
        const char* start;
        std::vector<std::pair<const char*, std::string>> files;
        std::map<std::string, int> loaded;  // copies of each scene after a few frames
        const char* logged;
    } cases[] = {
        {"self", {{"self", loader("FlowSceneLoad", "self")}}, {{"self", 1}},
         "scene \"self\" not loaded beside itself: self -> self is a scene load cycle, which would never end"},
        {"early", {{"early", loader("FlowSceneLoadAsync", "early")}}, {{"early", 1}},
         "scene \"early\" not loaded beside itself: early -> early is a scene load cycle"},
        {"a", {{"a", loader("FlowSceneLoad", "b")}, {"b", loader("FlowSceneLoad", "c")}, {"c", loader("FlowSceneLoad", "a")}},
         {{"a", 1}, {"b", 1}, {"c", 1}},
         "scene \"a\" not loaded beside itself: a -> b -> c -> a is a scene load cycle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The temporary stream closes at the end of the statement, so each file is complete before
        // loadScene reads it.
        for (auto& [name, text] : c.files) std::ofstream(dir / (std::string(name) + ".yaml")) << "scene: " << name << "\n" << text;
        ASSERT_TRUE(t.engine.loadScene(c.start, LoadSceneMode::Additive));
        // Several frames let the chain of starts and the async load play out; a cycle that got
        // through would add copies meanwhile.
        for (int i = 0; i < 4; ++i) t.frame();
        // In the last case a loads b, b loads c, and c asks for a, which is refused: three scenes,
        // one copy of each.
        for (auto& [name, copies] : c.loaded) {
            int n = 0;
            for (Scene* s : t.engine.scenes()) n += s->name() == name;
            EXPECT_EQ(n, copies) << name;
        }
        // The log is shared by the cases, but each message names its own scenes, so an earlier
        // case cannot satisfy a later one.
        EXPECT_TRUE(t.logged.contains(c.logged, LogLevel::Error));
        for (auto& [name, copies] : c.loaded) t.engine.unloadScene(name);
    }
}

TEST_F(SceneLoadTest, AsyncLoadsAndUnloadStartWithoutWaiting) {
    Scene& s = flowScene("menu", "", R"(      - {class: FlowSceneLoadAsync, id: load, fields: {Single: true, Add: true, SceneName: Target}}
      - {class: FlowSceneLoadAsync, id: add, fields: {Add: true, SceneName: Target}}
      - {class: FlowSceneUnload, id: unload, fields: {SceneName: Target}}
      - class: Flowchart
        fields:
          blocks:
            - {name: Add, commands: ["#add"]}
            - {name: Unload, commands: ["#unload"]})",
                         "\"#load\"");
    t.frame();
    reads.clear();
    // Index 1 is the flowchart added by flowScene, the one with the "Run" block.
    Flowchart& chart = *object(s, "/Flow").getComponents<Flowchart>()[1];
    ASSERT_TRUE(chart.executeBlock("Run"));
    EXPECT_FALSE(chart.isRunning("Run"));
    EXPECT_TRUE(reads.empty()) << "nothing loads before the next frame";
    EXPECT_EQ(copies("Target"), 0);
    t.frame();
    // The single and the additive load both finish within this one frame. They leave two copies,
    // and `chart` must not be used any more, since its scene is gone.
    EXPECT_EQ(copies("Target"), 2);
    EXPECT_EQ(copies("menu"), 0);

    // Unloading from a scene that stays.
    Scene& keep = flowScene("keep", "", R"(      - {class: FlowSceneUnload, id: unload, fields: {SceneName: Target}})", "\"#unload\"");
    t.frame();
    // Taken once the new scene is up, so the checks below measure only what the unload command
    // does.
    const int before = copies("Target");
    ASSERT_TRUE(flow(keep).executeBlock("Run"));
    EXPECT_EQ(copies("Target"), before) << "unloading waits for the frame";
    t.frame();
    // One unload takes away one copy, even when several scenes share the name.
    EXPECT_EQ(copies("Target"), before - 1);
}

}  // namespace
}  // namespace hm

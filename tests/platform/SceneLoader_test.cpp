/*
 * Writes small YAML scenes into a folder of its own per test, loads them through the test engine
 * with a SceneLoader as scene source, and compares the objects built, or the errors logged, with
 * what the text says. The component classes here exist to be filled by the loader, and their hooks
 * append to one shared trace that shows which ran and in what order. Most tests also run
 * checkSceneFiles on the same folder, so loading and the content check have to agree. Files must
 * be written before the load or check that reads them, and a scene that others refer to has to be
 * loaded before them.
 */
#include "platform/load/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

enum class Colour { black, white, rare };
// The unnamed parameter only selects this overload by type. Names stand in the order of the
// enumerators, so the third one, "rare", reads as Colour::rare; a new enumerator needs its name at
// the same position. The array is static because the returned span points into it.
std::span<const char* const> hmEnumNames(Colour) {
    static const char* const names[] = {"black", "white", "rare"};
    return names;
}

// Components are made by the registry, so a test cannot hand them a trace; their hooks find it
// through this pointer. Null means no test is listening, and the hooks then record nothing.
std::vector<std::string>* gTrace = nullptr;

// A plain record, not a component, used both alone and as a list element. It needs no base class,
// just the fields template and, if wanted, the hook.
struct Entry {
    std::string label;
    int count = 0;
    bool loaded = false;
    // The order matters: a bare scalar in place of a mapping goes to the field named first. `- b`
    // therefore gives label "b" and leaves count at 0.
    template <class F> void fields(F& f) {
        f("label", label);
        f("count", count);
    }
    // `loaded` is not among the fields, so no file can set it; true proves that the hook ran for
    // this very record.
    void onAfterDeserialize() { loaded = true; }
};

// Has a field of each kind the loader is tested on. The defaults of number and text differ from
// zero and empty, so a value left alone can be told from one that was cleared.
class Sample : public Component {
    HM_CLASS(Sample)
public:
    int number = 7;
    float ratio = 0;
    bool flag = false;
    std::string text = "default";
    DateTime when;
    Colour colour = Colour::black;
    std::vector<int> numbers;
    std::vector<Entry> entries;
    Entry single;
    Ref<GameObject> target;
    Ref<ParameterContainer> container;
    Ref<Sample> peer;
    IntParameterReference counter;
    FlexibleInt flexible;
    bool deserialized = false;

    // The strings are the keys used in the YAML and also the names that appear in error messages,
    // such as "/A Sample.number". Renaming one means changing the scene texts and the expected
    // messages below.
    template <class F> void fields(F& f) {
        f("number", number);
        f("ratio", ratio);
        f("flag", flag);
        f("text", text);
        f("when", when);
        f("colour", colour);
        f("numbers", numbers);
        f("entries", entries);
        f("single", single);
        f("target", target);
        f("container", container);
        f("peer", peer);
        f("counter", counter);
        f("flexible", flexible);
    }
    // Reads the name of the owning object, so a component must already be attached to it when this
    // hook is called.
    void onAfterDeserialize() override {
        deserialized = true;
        if (gTrace) gTrace->push_back(gameObject().name() + ".deserialized");
    }
    void awake() override {
        if (gTrace) gTrace->push_back(gameObject().name() + ".awake");
    }
};

// A component whose reference has a default path, as the game's `impoter` has.
class Defaulted : public Component {
    HM_CLASS(Defaulted)
public:
    Ref<GameObject> keeper;
    // The default leads into a scene called "system", not into the component's own. A test can
    // thus decide whether it resolves by loading that scene or leaving it out.
    template <class F> void fields(F& f) { f("keeper", keeper, ReferenceDefault{"system:/Keeper"}, "the keeper"); }
};

// A folder of scene files for one test, removed afterwards.
struct SceneDir {
    std::filesystem::path path;
    // The pid keeps runs of the suite from different build trees out of each other's folders.
    explicit SceneDir(const std::string& name)
        : path(std::filesystem::path(::testing::TempDir()) / ("scenes_" + name + "_" + std::to_string(::getpid()))) {
        // A run that died before its destructor may have left files under the same name, and
        // checkSceneFiles would report on those too.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // Runs at the end of the test body, also when an ASSERT returns early from it.
    ~SceneDir() { std::filesystem::remove_all(path); }
    // Replaces a file of the same name, which the table tests use to put each case in the place of
    // the last. The returned path is the one error messages begin with.
    std::string write(const std::string& scene, const std::string& text) const {
        const auto file = path / (scene + ".yaml");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is complete on disk before anything reads it.
        std::ofstream(file) << text;
        return file.string();
    }
};

struct SceneLoaderTest : ::testing::Test {
    test::TestEngine t;
    ClassRegistry registry;
    std::vector<std::string> trace;
    // The platform classes are needed beside the two local ones because the scene texts also use
    // ParameterContainer, StateMachine, Flowchart and others.
    void SetUp() override {
        registerPlatformClasses(registry);
        registry.add<Sample>();
        registry.add<Defaulted>();
        gTrace = &trace;
    }
    // The trace is a member declared after the engine, so it is destroyed first. Clearing the
    // pointer here keeps a later hook from writing to a vector that is gone.
    void TearDown() override { gTrace = nullptr; }
};

// Holder comes first and refers to Later, Leaf and the second Sample, all written further down, so
// references can be resolved only once the objects exist. The forms used are "/Later/Leaf" for a
// path from the scene's root, "#second" for a component id on the same object, and "@Seed" for a
// template.
const char* kGood = R"(scene: good
objects:
  - name: Holder
    tag: Keeper
    transform:
      position: {x: 1, y: 2.5}
    components:
      - class: Sample
        fields:
          number: 12
          ratio: 0.25
          flag: true
          text: 触手
          when: 2026-03-04T05:06:07Z
          colour: rare
          numbers: [3, 1, 2]
          entries:
            - {label: a, count: 1}
            - b
          single: {label: s}
          target: /Later/Leaf
          container: /Later
          peer: "#second"
          counter: {container: /Later, name: taps}
          flexible: {type: Parameter, parameter: {container: /Later, name: taps}}
      - class: Sample
        id: second
        enabled: false
  - name: Later
    active: true
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: taps, type: Int, value: 4}
            - {name: seed, type: GameObject, value: "@Seed"}
    children:
      - name: Leaf
templates:
  - name: Seed
    tag: shoku
    components:
      - class: Sample
        fields: {target: "@Seed/Inner", text: template}
    children:
      - name: Inner
)";

TEST_F(SceneLoaderTest, LoadsEveryFieldKindAndResolvesForwardReferences) {
    SceneDir dir("good");
    dir.write("good", kGood);
    // The SceneLoader is a temporary and gone after this line, while loadScene comes later, so
    // what source() returns has to work without it. The registry is a fixture member and outlives
    // both.
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    Scene* scene = t.engine.loadScene("good");
    // Shows the first logged entry on failure, which is normally the reason the load was refused;
    // the empty check keeps front() from being called on an empty list.
    ASSERT_NE(scene, nullptr) << (t.logged.entries().empty() ? "" : t.logged.entries().front().text);

    GameObject* holder = scene->findByPath("/Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->tag(), "Keeper");
    // The file gives x and y alone; z keeps its 0.
    EXPECT_EQ(holder->transform().localPosition, (Vector3{1, 2.5f, 0}));
    auto samples = holder->getComponents<Sample>();
    // An assertion rather than an expectation, since samples[0] and samples[1] are used below. The
    // components come in the order of the file, so the second is the one with id "second".
    ASSERT_EQ(samples.size(), 2u);
    Sample& s = *samples[0];
    EXPECT_EQ(s.number, 12);
    EXPECT_FLOAT_EQ(s.ratio, 0.25f);
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.text, "触手");
    EXPECT_EQ(s.when, DateTime::fromCivil(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(s.colour, Colour::rare);
    EXPECT_EQ(s.numbers, (std::vector<int>{3, 1, 2}));
    // One element was written as a mapping and one as a scalar; both must become full records,
    // with their hook run.
    ASSERT_EQ(s.entries.size(), 2u);
    EXPECT_EQ(s.entries[0].count, 1);
    EXPECT_EQ(s.entries[1].label, "b");  // a scalar sets a record's first field
    EXPECT_TRUE(s.entries[1].loaded);
    EXPECT_TRUE(s.single.loaded);
    EXPECT_EQ(s.target.get(), scene->findByPath("/Later/Leaf"));
    // The path names an object, but the field is typed for a component, so the loader takes the
    // component of that type from the object found.
    EXPECT_EQ(s.container.get(), scene->findByPath("/Later")->getComponent<ParameterContainer>());
    EXPECT_EQ(s.peer.get(), samples[1]);
    EXPECT_FALSE(samples[1]->enabled());
    EXPECT_EQ(samples[1]->number, 7);  // nothing authored keeps the defaults
    // Neither field holds the 4 itself: both name the parameter taps in the container on /Later,
    // and value() reads it there, where the file sets it to 4.
    EXPECT_EQ(s.counter.value(), 4);
    EXPECT_EQ(s.flexible.value(), 4);
    // A parameter can hold an object as its value, here a template reached through its "@" path.
    EXPECT_EQ(scene->findByPath("/Later")->getComponent<ParameterContainer>()->getObject("seed"),
              scene->findByPath("@Seed"));

    // Storage hooks ran before awake, for every component.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "Holder.deserialized");
    EXPECT_EQ(trace.back(), "Holder.awake");

    // Templates do not awake; their clones do, with references rebased into the clone.
    GameObject& tmpl = *scene->findByPath("@Seed");
    // The template stays inactive in the scene, which is why it does not awake by being loaded.
    EXPECT_FALSE(tmpl.activeInHierarchy());
    GameObject& clone = t.engine.instantiate(tmpl);
    // In the file the target is "@Seed/Inner". Had the pointer merely been copied, the clone would
    // still refer to the template's child instead of its own.
    EXPECT_EQ(clone.getComponent<Sample>()->target.get(), clone.findChild("Inner"));
    // The template carries the tag "shoku" as well, so the search has to pass it over and find the
    // active clone.
    EXPECT_EQ(t.engine.findWithTag("shoku"), &clone);
}

TEST_F(SceneLoaderTest, ReferencesReachIntoAnotherLoadedScene) {
    SceneDir dir("cross");
    dir.write("system", "scene: system\nresident: true\nobjects:\n  - name: Importer\n"
                        "    components: [{class: ParameterContainer}]\n");
    dir.write("main", "scene: main\nobjects:\n  - name: Tree\n    components:\n      - class: Sample\n"
                      "        fields: {target: 'system:/Importer', container: 'system:/Importer'}\n");
    // The same source serves all three loads below. The refused attempt at main must leave nothing
    // behind that would spoil the second one.
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    // Without the system scene the reference dangles and main is refused.
    EXPECT_EQ(t.engine.loadScene("main"), nullptr);
    EXPECT_TRUE(t.logged.contains(dir.path.string() + "/main.yaml:6: /Tree Sample.target: \"system:/Importer\" leads "
                                                      "into scene \"system\", which is not there",
                                  LogLevel::Error));
    Scene* system = t.engine.loadScene("system", LoadSceneMode::Additive);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->resident());
    // Additive keeps the system scene loaded; its objects are what the references in main point
    // to, and system is used again below.
    Scene* main = t.engine.loadScene("main", LoadSceneMode::Additive);
    ASSERT_NE(main, nullptr);
    auto* s = main->findByPath("/Tree")->getComponent<Sample>();
    // The scene name before the colon picks the loaded scene, and the rest is a path from that
    // scene's root.
    EXPECT_EQ(s->target.get(), system->findByPath("/Importer"));
    EXPECT_NE(s->container.get(), nullptr);
    // The content check resolves the same reference against the other file.
    EXPECT_TRUE(checkSceneFiles(dir.path.string(), registry).empty());
}

// A reference a file leaves out takes its class's default path, checked as if written; `null` still
// says none, and a piece's own value stays under a placement that leaves it alone.
TEST_F(SceneLoaderTest, AReferenceLeftOutTakesTheDefaultPathOfItsField) {
    SceneDir dir("defaults");
    dir.write("system", "scene: system\nresident: true\nobjects:\n  - name: Keeper\n  - name: Other\n");
    // The path is kept because the expected messages at the end begin with it. The objects cover
    // the ways a reference can be given: left out, null, written, and inherited from a piece.
    const std::string main = dir.write("main", R"(scene: main
pieces:
  - name: Kept
    components: [{class: Defaulted, fields: {keeper: "system:/Other"}}]
objects:
  - name: Left
    components: [{class: Defaulted}]
  - name: None
    components: [{class: Defaulted, fields: {keeper: null}}]
  - name: Own
    components: [{class: Defaulted, fields: {keeper: /Own}}]
  - {piece: Kept, name: Placed}
)");
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    // Tried without the system scene, the default leads nowhere and is left none, as a scene on its
    // own in a test needs.
    dir.write("solo", "scene: solo\nobjects:\n  - name: Left\n    components: [{class: Defaulted}]\n");
    // A written reference into an absent scene refuses the whole file, as the test before this one
    // shows. A default that leads nowhere must not, so here the load succeeds.
    Scene* alone = t.engine.loadScene("solo");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->findByPath("/Left")->getComponent<Defaulted>()->keeper.get(), nullptr);

    Scene* system = t.engine.loadScene("system");
    ASSERT_NE(system, nullptr);
    Scene* scene = t.engine.loadScene("main", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    // Follows each step without a null check, so the path has to name an existing object that has
    // a Defaulted component.
    auto keeperOf = [&](const char* path) { return scene->findByPath(path)->getComponent<Defaulted>()->keeper.get(); };
    EXPECT_EQ(keeperOf("/Left"), system->findByPath("/Keeper"));
    EXPECT_EQ(keeperOf("/None"), nullptr);
    EXPECT_EQ(keeperOf("/Own"), scene->findByPath("/Own"));
    // The piece sets "system:/Other" and the placement says nothing about the field. If the
    // default were applied after the placement, this would be Keeper.
    EXPECT_EQ(keeperOf("/Placed"), system->findByPath("/Other"));
    // Covers solo.yaml too: system.yaml now holds a Keeper on disk, and the check looks in the
    // files, not in the loaded scenes.
    EXPECT_TRUE(checkSceneFiles(dir.path.string(), registry).empty());

    // The content check follows the default into the other file like a written reference.
    dir.write("system", "scene: system\nobjects:\n  - name: Other\n");
    // With Keeper taken out of system.yaml, just the two objects called Left are at fault. None
    // asks for nothing, Own points into its own scene, and Placed uses Other, which is still
    // there.
    std::vector<std::string> got;
    for (auto& p : checkSceneFiles(dir.path.string(), registry)) got.push_back(p.text());
    EXPECT_EQ(got, (std::vector<std::string>{main + ":7: /Left Defaulted.keeper: no object at \"system:/Keeper\" "
                                             "(the default of the field, left out here)",
                                             dir.path.string() + "/solo.yaml:4: /Left Defaulted.keeper: no object at \"system:/Keeper\" "
                                             "(the default of the field, left out here)"}));
}

TEST_F(SceneLoaderTest, BrokenFilesAreRefusedWithEveryProblemByLine) {
    struct Case {
        const char* what;
        const char* yaml;
        std::vector<std::string> expected;  // "line: message"
    };
    const std::string head = "scene: broken\nobjects:\n  - name: A\n    components:\n";
    const std::vector<Case> cases = {
        {"unknown class", "      - class: Nope\n", {"5: unknown class \"Nope\""}},
        {"unknown field", "      - class: Sample\n        fields: {number: 1, nubmer: 2}\n",
         {"6: /A Sample: unknown field \"nubmer\""}},
        {"wrong type", "      - class: Sample\n        fields:\n          number: twelve\n",
         {"7: /A Sample.number: expected an integer, got \"twelve\""}},
        {"wrong type in a list", "      - class: Sample\n        fields:\n          numbers: [1, 2.5]\n",
         {"7: /A Sample.numbers[1]: expected an integer, got \"2.5\""}},
        {"list where a scalar goes", "      - class: Sample\n        fields:\n          flag: [1]\n",
         {"7: /A Sample.flag: expected true or false, got a list"}},
        {"bad date", "      - class: Sample\n        fields:\n          when: yesterday\n",
         {"7: /A Sample.when: expected a UTC date-time like 2026-01-01T00:00:00Z, got \"yesterday\""}},
        {"bad enum name", "      - class: Sample\n        fields:\n          colour: green\n",
         {"7: /A Sample.colour: \"green\" is not one of black, white, rare"}},
        {"dangling object reference", "      - class: Sample\n        fields:\n          target: /A/Missing\n",
         {"7: /A Sample.target: no object at \"/A/Missing\""}},
        {"component reference to an object without one",
         "      - class: Sample\n        fields:\n          container: /A\n",
         {"7: /A Sample.container: no ParameterContainer on \"/A\""}},
        {"unknown component id", "      - class: Sample\n        fields:\n          peer: '#other'\n",
         {"7: /A Sample.peer: no component with id \"other\" on \"/A\""}},
        {"dangling reference inside a record",
         "      - class: Sample\n        fields:\n          counter: {container: /Gone, name: x}\n",
         {"7: /A Sample.counter.container: no object at \"/Gone\""}},
        {"field that does not apply to the chosen kind",
         "      - class: Sample\n        fields:\n          flexible: {type: Constant, parameter: {name: x}}\n",
         {"7: /A Sample.flexible: unknown field \"parameter\""}},
        {"unknown object key", "      - class: Sample\n    colour: red\n", {"6: unknown key \"colour\" in object \"/A\""}},
        {"state link to a state the machine lacks",
         "      - {class: TimeTransition, id: w, fields: {nextState: Nowhere}}\n"
         "      - class: StateMachine\n        fields: {states: [{name: S, behaviours: ['#w']}]}\n",
         {"5: /A TimeTransition.nextState: state link to \"Nowhere\", which is not a state of the machine"}},
        {"start state the machine lacks",
         "      - class: StateMachine\n        fields:\n          startState: Begin\n          states: [{name: S}]\n",
         {"7: /A StateMachine.startState: no state \"Begin\""}},
        {"a state's behaviour that is not a behaviour",
         "      - {class: ParameterContainer, id: p}\n"
         "      - class: StateMachine\n        fields:\n          states:\n            - {name: S, behaviours: ['#p']}\n",
         {"9: /A StateMachine.states[0].behaviours[0]: component \"p\" is a ParameterContainer, not a StateBehaviour"}},
        {"two states of one name",
         "      - class: StateMachine\n        fields:\n          states:\n            - {name: S}\n            - {name: S}\n",
         {"9: /A StateMachine.states[1].name: two states named \"S\""}},
        {"flowchart call to a block it lacks, and an Else without an If",
         "      - {class: Call, id: c, fields: {block: Gone}}\n      - {class: Else, id: e}\n"
         "      - class: Flowchart\n        fields:\n          blocks:\n            - {name: B, commands: ['#c', '#e']}\n",
         {"5: /A Call.block: no block \"Gone\" in the flowchart",
          "10: /A Flowchart.blocks[0].commands[1]: an Else without an If before it"}},
        {"a behaviour that adds to a string",
         "      - class: AddParameter\n        fields:\n          type: String\n",
         {"7: /A AddParameter.type: adds to Int or Float parameters"}},
        {"a parameter the container does not declare, and one of another type",
         "      - class: ParameterContainer\n        fields: {parameters: [{name: taps, type: Int}, {name: on, type: Bool}]}\n"
         "      - class: Sample\n        fields:\n          counter: {container: /A, name: tapz}\n"
         "          flexible: {type: Parameter, parameter: {container: /A, name: on}}\n",
         {"9: /A Sample.counter.name: no parameter \"tapz\" in broken:/A (did you mean \"taps\"?)",
          "10: /A Sample.flexible.parameter.name: parameter \"on\" of broken:/A is Bool, the field wants Int"}},
        {"a parameter of another type than the behaviour's type says",
         "      - class: ParameterContainer\n        fields: {parameters: [{name: n, type: Int}]}\n"
         "      - class: CompareParameterTransition\n        fields: {parameter: {container: /A, name: n}, type: Bool}\n",
         {"8: /A CompareParameterTransition.parameter.name: parameter \"n\" of broken:/A is Int, but type says Bool"}},
        {"a parameter set to a component",
         "      - class: SetParameter\n        fields:\n          type: Component\n",
         {"7: /A SetParameter.type: sets Int, Float, Bool, String or GameObject parameters"}},
        {"a state named as the link back",
         "      - class: StateMachine\n        fields:\n          states:\n            - {name: <previous>}\n",
         {"8: /A StateMachine.states[0].name: \"<previous>\" is the link back, not a state name"}},
        {"a numbered run that is not a count",
         "      - class: ParameterContainer\n        fields:\n          parameters:\n"
         "            - {name: Item, numbered: 2, type: Int}\n            - {name: Sprit, numbered: -1, type: Int}\n",
         {"9: /A ParameterContainer.parameters[1].numbered: -1 is not a count of parameters (1 to 10000, or 0 for one)"}},
        {"a numbered run too long to be meant",
         "      - class: ParameterContainer\n        fields:\n          parameters:\n"
         "            - {name: Item, numbered: 2000000000, type: Int}\n",
         {"8: /A ParameterContainer.parameters[0].numbered: 2000000000 is not a count of parameters (1 to 10000, or 0 for one)"}},
        {"every problem at once",
         "      - class: Nope\n      - class: Sample\n        fields:\n          number: x\n          colour: green\n"
         "          target: /Nowhere\n",
         {"5: unknown class \"Nope\"", "8: /A Sample.number: expected an integer, got \"x\"",
          "9: /A Sample.colour: \"green\" is not one of black, white, rare",
          "10: /A Sample.target: no object at \"/Nowhere\""}},
    };
    SceneDir dir("broken");
    // Set once for all cases, although the file changes between them, so the source has to read it
    // afresh on each load.
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file name stays "broken" because it must match the scene name given in the common
        // head.
        const std::string file = dir.write("broken", head + c.yaml);
        // Without this, a message logged by an earlier case could satisfy the search below.
        t.logged.clear();
        // Loading must fail as a whole: no scene is returned, and the next line makes sure no
        // half-built one stays registered with the engine.
        EXPECT_EQ(t.engine.loadScene("broken", LoadSceneMode::Additive), nullptr);
        EXPECT_EQ(t.engine.findScene("broken"), nullptr);
        std::vector<std::string> got;
        // The content check returns its problems as data, so they can be compared exactly, order
        // included; for the load itself, the log is searched for each expected message.
        for (auto& p : checkSceneFiles(dir.path.string(), registry)) {
            EXPECT_EQ(p.file, file);
            got.push_back(std::to_string(p.line) + ": " + p.message);
        }
        EXPECT_EQ(got, c.expected);
        for (auto& e : c.expected)
            EXPECT_TRUE(t.logged.contains(file + ":" + e, LogLevel::Error)) << e;
        // The deserialize hook writes to the trace as well, so an empty trace means that neither
        // hook of a Sample ran, even where just another component of the file was at fault.
        EXPECT_TRUE(trace.empty()) << "nothing of a refused file awakes";
    }
}

// A numbered run stands for its parameters in place, as if written out one by one: the values of the
// entries after it (a reference among them) and the names other components use of it all hold.
TEST_F(SceneLoaderTest, ANumberedRunOfParametersIsTheSameAsTheParametersWrittenOut) {
    SceneDir dir("numbered");
    dir.write("numbered", R"(scene: numbered
objects:
  - name: Holder
    components:
      - class: ParameterContainer
        fields:
          parameters:
            - {name: Sprit0, type: Int, value: 9}
            - {name: Item, numbered: 3, type: Bool, value: true}
            - {name: Self, type: GameObject, value: /Holder}
            - {name: Sprit, numbered: 1, type: Int, value: 2}
      - class: Sample
        fields: {counter: {container: /Holder, name: Sprit1}}
)");
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    Scene* scene = t.engine.loadScene("numbered", LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    GameObject* holder = scene->findByPath("/Holder");
    // Four written entries become six parameters, since `numbered: 3` adds three and `numbered: 1`
    // adds one.
    const auto& params = holder->getComponent<ParameterContainer>()->parameters();
    std::vector<std::string> names;
    for (auto& p : params) names.push_back(p.name);
    // Numbering starts at 1 and the number is always appended, so a run of one gives "Sprit1" and
    // not "Sprit". The hand-written "Sprit0" can therefore stand beside it without a clash.
    EXPECT_EQ(names, (std::vector<std::string>{"Sprit0", "Item1", "Item2", "Item3", "Self", "Sprit1"}));
    auto* c = holder->getComponent<ParameterContainer>();
    EXPECT_EQ(c->getInt("Sprit0"), 9);
    for (const char* item : {"Item1", "Item2", "Item3"}) EXPECT_TRUE(c->getBool(item)) << item;
    // Self is the third entry in the file but the fifth parameter after the run has been expanded.
    // A reference remembered by its written position would land on one of the Items.
    EXPECT_EQ(c->getObject("Self"), holder) << "the reference after a run lands on its own parameter";
    // The counter names Sprit1, a name that appears nowhere in the parameter list as written, so
    // the lookup has to work on the expanded names.
    EXPECT_EQ(holder->getComponent<Sample>()->counter.value(), 2);
    EXPECT_TRUE(checkSceneFiles(dir.path.string(), registry).empty());
}

TEST_F(SceneLoaderTest, UnreadableFilesAndNamesAreReported) {
    struct Case {
        const char* what;
        const char* yaml;
        // The beginning of "line: message", not the whole of it. For text that is not YAML only
        // the line is fixed, as the wording after it belongs to the parser.
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"not YAML", "scene: odd\nobjects: [\n", "3: "},
        {"wrong scene name", "scene: other\n", "1: scene name \"other\" does not match the file name \"odd\""},
        {"object without a name", "scene: odd\nobjects:\n  - tag: x\n", "3: an object needs a name"},
        {"two objects of one name", "scene: odd\nobjects:\n  - name: A\n  - name: A\n",
         "4: two objects named \"A\" in one place: paths would be ambiguous"},
        // Once a crash: the NUL cut the other scene's file name short to the scene folder's.
        {"a reference into a scene whose name holds a NUL",
         "scene: odd\nobjects:\n  - name: A\n    components:\n      - {class: Sample, fields: {target: \"\\0x:/B\"}}\n",
         "5: /A Sample.target: no object at"},
    };
    SceneDir dir("odd");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("odd", c.yaml);
        auto problems = checkSceneFiles(dir.path.string(), registry);
        // Each file has one fault and must give one problem, without follow-up messages. It also
        // guards the access to problems[0] below.
        ASSERT_EQ(problems.size(), 1u);
        // Cuts the real message to the length of the expected one, so that a longer message passes
        // if it starts as expected.
        EXPECT_EQ((std::to_string(problems[0].line) + ": " + problems[0].message).substr(0, c.expected.size()),
                  c.expected);
    }
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    EXPECT_EQ(t.engine.loadScene("missing"), nullptr);
    EXPECT_EQ(t.engine.loadScene("../odd"), nullptr);
    // One error for each of the two failed loads. The checks in the loop return their problems
    // instead of logging them, otherwise the count would be higher.
    EXPECT_EQ(t.logged.count(LogLevel::Error), 2);
}

// A piece in a library file, a piece built on it in the scene file, and both placed.
const char* kPieceLibrary = R"(pieces:
  - name: Badge
    tag: badge
    transform: {position: {x: 3}}
    components:
      - class: Sample
        id: main
        fields: {number: 1, text: badge, target: ./Label, peer: "#main", numbers: [1, 2], counter: {container: ., name: n}}
      - class: ParameterContainer
        fields: {parameters: [{name: n, type: Int, value: 8}]}
    children:
      - name: Label
        components: [{class: Sample, fields: {text: label, container: /Shared, target: ..}}]
)";
// Framed builds on the library's Badge, and Second builds on Framed, so values pass through three
// layers. In `set`, "#main" picks a component of the placed object by id, "#ParameterContainer"
// one by class, and "Label#Sample" one on a child. The other placement of Badge changes nothing
// and serves as the comparison.
const char* kPlacing = R"(scene: screen
pieces:
  - name: Framed
    piece: ui:Badge
    transform: {position: {x: 1, y: 1}}
    set:
      "#main": {number: 2}
objects:
  - name: Shared
    components: [{class: ParameterContainer}]
  - piece: ui:Badge
  - piece: Framed
    name: Second
    transform: {position: {y: 5}}
    set:
      "#main": {text: second, numbers: [9]}
      "Label#Sample": {text: second label}
      "#ParameterContainer": {parameters: [{name: n, type: Int, value: 3}]}
    components:
      - {class: Sample, id: added, fields: {peer: "/Badge#main"}}
    children:
      - name: Extra
templates:
  - {piece: Framed, name: Stamp}
)";

TEST_F(SceneLoaderTest, PiecesArePlacedFromThisFileOrAnotherWithOverrides) {
    SceneDir dir("pieces");
    // The file name gives the prefix used in `ui:Badge`. The library has no `scene` key, and its
    // "/Shared" is looked up in the scene that places the piece.
    dir.write("ui", kPieceLibrary);
    dir.write("screen", kPlacing);
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    Scene* scene = t.engine.loadScene("screen");
    ASSERT_NE(scene, nullptr) << (t.logged.entries().empty() ? "" : t.logged.entries().front().text);
    auto shared = scene->findByPath("/Shared")->getComponent<ParameterContainer>();

    // Placed as it stands, named by its piece.
    GameObject& badge = *scene->findByPath("/Badge");
    // A reference, so that &b below is the address of the component itself, which the peer checks
    // compare against.
    auto& b = *badge.getComponent<Sample>();
    EXPECT_EQ(badge.tag(), "badge");
    EXPECT_EQ(badge.transform().localPosition, (Vector3{3, 0, 0}));
    EXPECT_EQ(b.number, 1);
    EXPECT_EQ(b.target.get(), badge.findChild("Label"));
    // The id "main" occurs in both placed copies. "#main" is looked up on the object that holds
    // the reference, so each copy finds its own.
    EXPECT_EQ(b.peer.get(), &b);
    EXPECT_EQ(b.counter.value(), 8);
    EXPECT_EQ(badge.findChild("Label")->getComponent<Sample>()->container.get(), shared);
    // The relative paths start at the object of the component: "./Label" leads to a child, ".." to
    // the parent and "." to the object itself.
    EXPECT_EQ(badge.findChild("Label")->getComponent<Sample>()->target.get(), &badge);

    // Placed through a piece built on it: each layer's values over the one below, relative references
    // leading into this copy, additions after the piece's own.
    GameObject& second = *scene->findByPath("/Second");
    auto samples = second.getComponents<Sample>();
    // One Sample comes from the piece and one is added by the placement. The piece's own comes
    // first, so samples[0] is "main" and samples[1] is "added".
    ASSERT_EQ(samples.size(), 2u);
    auto& s = *samples[0];
    EXPECT_EQ(second.tag(), "badge");
    // Positions merge by coordinate: Badge gives x 3, Framed gives x 1 and y 1, Second gives y 5.
    // The topmost value of each wins, so x is 1, y is 5, and z stays 0.
    EXPECT_EQ(second.transform().localPosition, (Vector3{1, 5, 0}));
    EXPECT_EQ(s.number, 2);
    EXPECT_EQ(s.text, "second");
    // A list is replaced as a whole, not merged or extended: [9] takes the place of [1, 2].
    EXPECT_EQ(s.numbers, (std::vector<int>{9}));
    EXPECT_EQ(s.target.get(), second.findChild("Label"));
    EXPECT_EQ(s.peer.get(), &s);
    // The counter's container is ".", hence the one on Second, whose parameter list the override
    // replaced with n = 3. Badge's own container still says 8.
    EXPECT_EQ(s.counter.value(), 3);
    EXPECT_EQ(second.findChild("Label")->getComponent<Sample>()->text, "second label");
    // An absolute path with a component id can lead out of one placed copy into another.
    EXPECT_EQ(samples[1]->peer.get(), &b);
    ASSERT_EQ(second.children().size(), 2u);
    // The placement's children follow those of the piece, so Label is at index 0 and Extra at 1.
    EXPECT_EQ(second.children()[1]->name(), "Extra");
    EXPECT_EQ(b.numbers, (std::vector<int>{1, 2})) << "an override changes only its own copy";

    // A template placed from a piece clones like any other.
    GameObject& clone = t.engine.instantiate(*scene->findByPath("@Stamp"));
    EXPECT_EQ(clone.getComponent<Sample>()->target.get(), clone.findChild("Label"));
    // 2 is Framed's override of the library's 1, so the layers were already applied to the
    // template before it was cloned.
    EXPECT_EQ(clone.getComponent<Sample>()->number, 2);

    EXPECT_TRUE(checkSceneFiles(dir.path.string(), registry).empty());
}

TEST_F(SceneLoaderTest, BrokenPiecesAreRefusedNamingTheFileAndLineOfTheFault) {
    struct Case {
        const char* what;
        const char* library;  // ui.yaml
        const char* scene;    // broken.yaml, after its first line
        std::vector<std::string> expected;  // "file:line: message", file without its folder
    };
    // The library used where the fault lies in the scene file: one sound piece P with a Sample of
    // id "s".
    const char* lib = "pieces:\n  - name: P\n    components:\n      - {class: Sample, id: s, fields: {number: 1}}\n";
    const std::vector<Case> cases = {
        {"no such piece in the file", lib, "objects:\n  - piece: Nope\n",
         {"broken.yaml:3: no piece \"Nope\" in broken.yaml"}},
        {"no such piece in the library", lib, "objects:\n  - piece: ui:Nope\n",
         {"broken.yaml:3: no piece \"Nope\" in ui.yaml"}},
        {"no such library", lib, "objects:\n  - {piece: 'gone:P', name: A}\n",
         {"broken.yaml:3: no piece file gone.yaml"}},
        // Once loaded without a word: looking ahead for the placement's name swallowed the problem.
        {"no such library, the placement named by its piece", lib, "objects:\n  - piece: 'gone:P'\n",
         {"broken.yaml:3: no piece file gone.yaml"}},
        {"a library outside the folder", lib, "objects:\n  - {piece: '../ui:P', name: A}\n",
         {"broken.yaml:3: piece \"../ui:P\": \"../ui\" is not a file name of the scene folder"}},
        {"a piece that places itself", lib,
         "pieces:\n  - name: Loop\n    piece: Again\n  - name: Again\n    piece: Loop\nobjects:\n  - piece: Loop\n",
         {"broken.yaml:6: piece \"Loop\" places itself (placed at broken.yaml:8)"}},
        {"an override of a component the piece lacks", lib,
         "objects:\n  - piece: ui:P\n    set:\n      \"#t\": {number: 2}\n      \"Child#s\": {number: 2}\n"
         "      \"s\": {number: 2}\n",
         {"broken.yaml:5: set: no component with id or class \"t\" on \"/P\"",
          "broken.yaml:6: set: no object \"Child\" in \"/P\"",
          "broken.yaml:7: set: \"s\" names no component (\"#id\", \"Child#id\" or \"Child#Class\")"}},
        {"an override with a wrong field", lib,
         "objects:\n  - piece: ui:P\n    set:\n      \"#s\": {nubmer: 2, colour: green}\n",
         {"broken.yaml:5: /P Sample.colour: \"green\" is not one of black, white, rare",
          "broken.yaml:5: /P Sample: unknown field \"nubmer\""}},
        {"a fault inside the library's piece", "pieces:\n  - name: P\n    components:\n      - class: Sample\n"
                                               "        fields: {number: x, target: ./Gone}\n",
         "objects:\n  - piece: ui:P\n",
         {"ui.yaml:5: /P Sample.number: expected an integer, got \"x\" (placed at broken.yaml:3)",
          "ui.yaml:5: /P Sample.target: no object at \"./Gone\" (placed at broken.yaml:3)"}},
        {"a fault inside a piece placed by a piece of the scene's file",
         "pieces:\n  - name: P\n    components:\n      - {class: Sample, fields: {colour: green}}\n",
         "pieces:\n  - {name: Q, piece: ui:P}\nobjects:\n  - {piece: Q, name: A}\n",
         {"ui.yaml:4: /A Sample.colour: \"green\" is not one of black, white, rare (placed at broken.yaml:5)"}},
        {"two placements of one name", lib, "objects:\n  - piece: ui:P\n  - piece: ui:P\n",
         {"broken.yaml:4: two objects named \"P\" in one place: paths would be ambiguous"}},
        // Once thousands of copies and problems: the loop went through the piece's children.
        {"a piece that places itself below one of its children", lib,
         "pieces:\n  - name: Tree\n    children:\n      - {piece: Tree, name: A}\n      - {piece: Tree, name: B}\n"
         "objects:\n  - piece: Tree\n",
         {"broken.yaml:5: piece \"Tree\" places itself (placed at broken.yaml:8)",
          "broken.yaml:6: piece \"Tree\" places itself (placed at broken.yaml:8)"}},
        {"the same fault in each placement of a piece, said once",
         "pieces:\n  - name: P\n    components:\n      - {class: Nope}\n",
         "objects:\n  - {piece: ui:P, name: A}\n  - {piece: ui:P, name: B}\n",
         {"ui.yaml:4: unknown class \"Nope\" (placed at broken.yaml:3)"}},
        {"a library that is a folder", lib, "objects:\n  - {piece: 'shelf:P', name: A}\n",
         {"shelf.yaml:0: cannot read the file: it is a folder"}},
    };
    SceneDir dir("brokenpieces");
    // A folder with the name of a scene file, present during all cases. It must be reported only
    // by the case whose piece refers to it, so the content check has to pass over it otherwise.
    std::filesystem::create_directory(dir.path / "shelf.yaml");
    t.engine.setSceneSource(SceneLoader(registry, dir.path.string()).source());
    // Test folders differ from run to run, so this part is cut from the messages before they are
    // compared with the table.
    const std::string folder = dir.path.string() + "/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are rewritten for each case, since either may hold the fault and neither may
        // carry over from the case before.
        dir.write("ui", c.library);
        dir.write("broken", std::string("scene: broken\n") + c.scene);
        t.logged.clear();
        EXPECT_EQ(t.engine.loadScene("broken", LoadSceneMode::Additive), nullptr);
        std::vector<std::string> got;
        for (auto& p : checkSceneFiles(dir.path.string(), registry)) {
            // Makes sure the part cut off on the next line really is the folder, so that a problem
            // with another path cannot pass unnoticed.
            EXPECT_EQ(p.text().substr(0, folder.size()), folder);
            got.push_back(p.text().substr(folder.size()));
        }
        // The exact comparison also catches repeats: one unknown class in a piece placed twice
        // must give one problem, not two.
        EXPECT_EQ(got, c.expected);
        for (auto& e : c.expected) EXPECT_TRUE(t.logged.contains(folder + e, LogLevel::Error)) << e;
        EXPECT_TRUE(trace.empty()) << "nothing of a refused file awakes";
    }
}

}  // namespace
}  // namespace hm

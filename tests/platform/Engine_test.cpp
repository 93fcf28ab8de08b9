/*
 * Runs small scenes through a test engine and checks when component hooks fire, how cloning,
 * destruction and scene loads take effect, and how parameter containers and button clicks behave.
 * Many tests build a scene, step it with t.frame() and compare the notes that Probe hooks wrote
 * through gTrace. The fixture points gTrace at its own vector for the length of a test, so a test
 * clears the vector when earlier building or frames have already written to it. Other helper
 * components clone, load a scene, add a component or throw from inside a hook, while the engine is
 * still running its hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/input/Button.h"
#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// The engine calls the hooks, so a component has no direct way to the running test's vector; it
// writes through this pointer instead. While it is null, notes are dropped.
std::vector<std::string>* gTrace = nullptr;

class Probe : public Component {
    HM_CLASS(Probe)
public:
    std::string label = "p";
    Ref<GameObject> target;
    Ref<ParameterContainer> container;
    // The clone tests lean on this list: the label is already "tmpl" when the clone awakes, and
    // both references are expected to be rebased or kept on cloning.
    template <class F> void fields(F& f) {
        f("label", label);
        f("target", target);
        f("container", container);
    }
    void note(const std::string& what) {
        if (gTrace) gTrace->push_back(label + "." + what);
    }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationFocus(bool f) override { note(f ? "focus" : "blur"); }
    void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }
};

// Clones a template during its update, to show when the clone's hooks run.
class Spawner : public Component {
    HM_CLASS(Spawner)
public:
    Ref<GameObject> prefab;
    bool done = false;
    void update() override {
        // One clone is enough; without the guard each later update would add another and the
        // second frame's trace would hold more than one clone's hooks.
        if (done) return;
        done = true;
        GameObject& g = engine().instantiate(*prefab, Vector3{1, 2, 0});
        // The label changes after instantiate has returned, so whatever the clone noted during
        // that call carries the template's label and whatever it notes later reads "clone".
        g.getComponent<Probe>()->label = "clone";
        // Compares addresses, so finding some other object with the tag, such as the template,
        // would count as not found.
        if (gTrace) gTrace->push_back(engine().findWithTag("t") == &g ? "found-at-once" : "not-found");
    }
};

struct EngineTest : ::testing::Test {
    test::TestEngine t;
    std::vector<std::string> trace;
    // Set before the test body and cleared after it, so a hook that runs once the body is over
    // does not write to the vector.
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
};

TEST_F(EngineTest, HooksRunInDocumentedOrder) {
    t.engine.buildScene("s", [](Scene& s) {
        s.createObject("a").addComponent<Probe>().label = "a";
        auto& b = s.createObject("b");
        b.addComponent<Probe>().label = "b";
        // c is a child of b, which lets the expected orders below show that a parent comes before
        // its child as well as that roots follow creation order.
        s.createObject("c", &b).addComponent<Probe>().label = "c";
    });
    // Awake has run by the time buildScene returns, with no frame stepped. It comes after the
    // build callback, since the labels are assigned after addComponent and still show up in the
    // notes.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.awake", "b.awake", "c.awake"}));
    trace.clear();
    t.frame();
    // Each phase goes through all three objects before the next begins: three starts, three
    // updates, then three late updates, not a.start, a.update, a.late.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                                               "a.late", "b.late", "c.late"}));
    trace.clear();
    t.engine.sendFocus(false);
    t.engine.sendPause(true);
    t.engine.quit();
    // Quitting runs the quit hook on all objects first and destroys them afterwards, so a quit
    // hook can still use the other objects.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.blur", "b.blur", "c.blur", "a.pause", "b.pause", "c.pause", "a.quit",
                                               "b.quit", "c.quit", "a.destroy", "b.destroy", "c.destroy"}));
}

TEST_F(EngineTest, CloneDuringUpdateIsFoundAtOnceAndStartsNextFrame) {
    Scene& s = t.engine.buildScene("s", [](Scene& s) {
        auto& tmpl = s.createTemplate("seed");
        tmpl.setTag("t");
        tmpl.addComponent<Probe>().label = "tmpl";
        s.createObject("spawner").addComponent<Spawner>();
    });
    s.findRoot("spawner")->getComponent<Spawner>()->prefab = s.templates()[0].get();
    EXPECT_TRUE(trace.empty()) << "templates never awake";
    t.frame();
    // Awake runs inside instantiate, hence the label "tmpl" and its place before the lookup's
    // note. The clone gets no start, update or late update in this frame, although the late phase
    // was still to come when it was made.
    EXPECT_EQ(trace, (std::vector<std::string>{"tmpl.awake", "found-at-once"}));
    trace.clear();
    t.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"clone.start", "clone.update", "clone.late"}));
    // The template carries the tag "t" too, so this also shows that lookups pass over templates;
    // the position passed to instantiate then confirms which object was found.
    GameObject* clone = t.engine.findWithTag("t");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->worldPosition(), (Vector3{1, 2, 0}));
}

TEST_F(EngineTest, CloneRebasesReferencesIntoItsOwnTree) {
    Scene& s = t.engine.createScene("s");
    GameObject& outside = s.createObject("outside");
    GameObject& tmpl = s.createTemplate("tmpl");
    auto& params = tmpl.addComponent<ParameterContainer>();
    params.addInt("ItemID", 3);
    GameObject& child = s.createObject("child");
    // The child starts as a scene root and joins the template here, which makes probe.target a
    // reference inside the copied tree, while "outside" stays beyond it.
    child.setParent(&tmpl);
    auto& probe = tmpl.addComponent<Probe>();
    probe.target = &child;
    probe.container = &params;
    auto& childProbe = child.addComponent<Probe>();
    childProbe.target = &outside;

    GameObject& clone = t.engine.instantiate(tmpl);
    auto* cp = clone.getComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    // References to something inside the template tree point to the counterpart in the clone, for
    // objects and components alike. The child's reference to "outside" has no counterpart and
    // keeps its target.
    EXPECT_EQ(cp->target.get(), clone.findChild("child"));
    EXPECT_EQ(cp->container.get(), clone.getComponent<ParameterContainer>());
    EXPECT_EQ(clone.findChild("child")->getComponent<Probe>()->target.get(), &outside);
    // Separate parameter sets.
    clone.getComponent<ParameterContainer>()->setInt("ItemID", 9);
    // The clone went from 3 to 9 while the template still reads 3, so cloning copies the values
    // and does not share them.
    EXPECT_EQ(params.getInt("ItemID"), 3);
}

TEST_F(EngineTest, DestroyTakesEffectAtEndOfFrameAndReferencesReadNone) {
    Scene& s = t.engine.createScene("s");
    GameObject& a = s.createObject("a");
    a.setTag("t");
    a.addComponent<Probe>().label = "a";
    Ref<GameObject> ref = &a;
    Ref<Probe> cref = a.getComponent<Probe>();
    // This frame uses up the start hook, so the trace after the clear holds what happens from the
    // destroy call on.
    t.frame();
    trace.clear();
    t.engine.destroy(a);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(t.engine.findWithTag("t"), nullptr) << "lookups skip marked objects";
    t.frame();
    // A marked object still gets its update and late update in the frame that removes it;
    // onDestroy comes after both.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.update", "a.late", "a.destroy"}));
    // The object and component references go empty by themselves, without the holder resetting
    // them.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
}

TEST_F(EngineTest, InactiveObjectsAwakeWhenSwitchedOnAndAreNotFound) {
    Scene& s = t.engine.createScene("s");
    GameObject& a = s.createObject("a");
    // Switched off before the Probe is added, so adding it does not run awake. The frame below
    // then shows that start and update are held back as well.
    a.setActive(false);
    a.setTag("t");
    a.addComponent<Probe>().label = "a";
    t.frame();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(t.engine.findWithTag("t"), nullptr);
    a.setActive(true);
    // Awake runs inside setActive, with no frame in between.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.awake"}));
    EXPECT_EQ(t.engine.findWithTag("t"), &a);
}

TEST_F(EngineTest, ScenesLoadSingleAdditiveAsyncAndKeepPersistentObjects) {
    int loads = 0;
    t.engine.setSceneSource([&](Engine&, const std::string& name, Scene& scene) {
        // Refused before the counter goes up, so the failed load is not part of the total checked
        // at the end.
        if (name == "missing") return false;
        ++loads;
        scene.createObject(name + "-root").addComponent<Probe>().label = name;
        if (name == "system") scene.setResident(true);
        return true;
    });
    ASSERT_NE(t.engine.loadScene("system"), nullptr);
    ASSERT_NE(t.engine.loadScene("main", LoadSceneMode::Additive), nullptr);
    GameObject* kept = t.engine.find("main-root");
    // Has to come before the single load of "shop", which would otherwise take this object away
    // together with "main".
    t.engine.dontDestroyOnLoad(*kept);
    t.engine.loadScene("shop");  // single: main goes, system (resident) and the kept object stay
    EXPECT_EQ(t.engine.findScene("main"), nullptr);
    EXPECT_NE(t.engine.find("system-root"), nullptr);
    EXPECT_NE(t.engine.find("main-root"), nullptr);
    EXPECT_EQ(t.engine.loadScene("missing", LoadSceneMode::Additive), nullptr);
    t.engine.loadSceneAsync("zukan", LoadSceneMode::Additive);
    EXPECT_EQ(t.engine.findScene("zukan"), nullptr) << "async completes in a later frame";
    t.frame();
    EXPECT_NE(t.engine.findScene("zukan"), nullptr);
    t.engine.unloadSceneAsync("zukan");
    t.frame();
    EXPECT_EQ(t.engine.findScene("zukan"), nullptr);
    // system, main, shop and zukan make four; "missing" returned before counting, and unloading
    // does not ask the source again.
    EXPECT_EQ(loads, 4);
}

TEST_F(EngineTest, SceneThatCannotLoadLeavesTheLoadedScenesAsTheyWere) {
    struct Case {
        const char* name;
        bool throws;
    } cases[] = {{"refused", false}, {"throws", true}};
    for (const Case& c : cases) {
        test::TestEngine e;
        std::vector<std::string> hooks;
        // Notes go to this case's own vector, so each case compares a trace that starts out empty.
        gTrace = &hooks;
        e.engine.setSceneSource([&](Engine&, const std::string& name, Scene& scene) {
            // Adds an object even when the load is about to fail, so the engine has a partly
            // filled scene to discard.
            scene.createObject(name + "-root").addComponent<Probe>().label = name;
            if (name != "broken") return true;
            if (c.throws) throw std::runtime_error("bad file");
            return false;
        });
        ASSERT_NE(e.engine.loadScene("main"), nullptr);
        hooks.clear();
        EXPECT_EQ(e.engine.loadScene("broken"), nullptr) << c.name;
        EXPECT_NE(e.engine.find("main-root"), nullptr) << c.name;
        EXPECT_EQ(e.engine.find("broken-root"), nullptr) << c.name;
        e.engine.loadSceneAsync("broken");
        EXPECT_NO_THROW(e.frame()) << c.name;
        EXPECT_NE(e.engine.find("main-root"), nullptr) << c.name;
        // The single and the async load of "broken" both failed, yet main.start appears once and
        // there is no main.destroy. No broken.awake or broken.destroy appears either, so the
        // discarded object ran no hooks.
        EXPECT_EQ(hooks, (std::vector<std::string>{"main.start", "main.update", "main.late"})) << c.name;
        if (c.throws) {
            EXPECT_TRUE(e.logged.contains("scene \"broken\" not loaded: bad file", LogLevel::Error));
        }
        // hooks is declared after e and so is destroyed first; pointing back to the fixture's
        // vector keeps hooks run by the engine's teardown from writing to a dead one.
        gTrace = &trace;
    }
}

// Loads another scene in place of its own from its update, then looks at itself.
class SceneSwitcher : public Component {
    HM_CLASS(SceneSwitcher)
public:
    // A weak pointer observes the object's lifetime without extending it; an owning one would keep
    // the object alive and defeat the check.
    std::weak_ptr<GameObject>* watched = nullptr;
    std::vector<std::string>* seen = nullptr;
    void update() override {
        // Taken before the load, so the later test shows what a reference made earlier reads once
        // its scene has been replaced.
        Ref<GameObject> self = &gameObject();
        engine().loadScene("next");
        if (watched->expired()) {
            seen->push_back("object gone");
            return;
        }
        // The object keeps its name and its scene until the hook has returned, even though a Ref
        // to it already reads none.
        seen->push_back(gameObject().name() + " in " + gameObject().scene()->name());
        seen->push_back(self ? "self still answers" : "self reads none");
        seen->push_back(engine().findScene("next") ? "next loaded" : "next missing");
    }
};

TEST_F(EngineTest, HookThatLoadsASceneInPlaceOfItsOwnGoesOnWithAValidObject) {
    std::weak_ptr<GameObject> watched;
    std::vector<std::string> seen;
    t.engine.setSceneSource([&](Engine&, const std::string& name, Scene& scene) {
        GameObject& o = scene.createObject(name + "-root");
        if (name == "main") {
            auto& s = o.addComponent<SceneSwitcher>();
            s.watched = &watched;
            s.seen = &seen;
            watched = o.weak_from_this();
        }
        return true;
    });
    ASSERT_NE(t.engine.loadScene("main"), nullptr);
    t.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"main-root in main", "self reads none", "next loaded"}));
    EXPECT_TRUE(watched.expired()) << "the unloaded scene's objects go when the frame ends";
    EXPECT_EQ(t.engine.find("main-root"), nullptr);
    EXPECT_NE(t.engine.find("next-root"), nullptr);
}

// Adds a component to its own object as it goes, the way a clean-up hook might leave a marker.
class LeavesMarker : public Component {
    HM_CLASS(LeavesMarker)
public:
    // Grows the object's component list while its destroy hooks are being run, so a loop that held
    // iterators into that list would break here.
    void onDestroy() override { gameObject().addComponent<Probe>().label = "marker"; }
};

TEST_F(EngineTest, DestroyHookThatAddsAComponentDoesNotDisturbTheOthers) {
    // Destroyed at the end of a frame, and torn down with an unloaded scene.
    for (bool unload : {false, true}) {
        trace.clear();
        Scene& s = t.engine.createScene("s");
        GameObject& o = s.createObject("o");
        o.addComponent<LeavesMarker>();
        o.addComponent<Probe>().label = "p";
        t.frame();
        trace.clear();
        if (unload) {
            t.engine.unloadScene("s");
        } else {
            t.engine.destroy(o);
            t.frame();
        }
        // Looks for this one note instead of comparing the whole trace, so the test does not fix
        // which hooks the late marker gets.
        EXPECT_NE(std::find(trace.begin(), trace.end(), "p.destroy"), trace.end()) << unload;
        t.frame();
    }
}

struct Thrower : Component {
    HM_CLASS(Thrower)
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(EngineTest, HookExceptionsAreLoggedNotPropagated) {
    Scene& s = t.engine.createScene("s");
    s.createObject("x").addComponent<Thrower>();
    EXPECT_NO_THROW(t.frame());
    // The log entry is made up of the class, the object's path, the hook's name and the
    // exception's text.
    EXPECT_TRUE(t.logged.contains("Thrower on /x: update failed: boom", LogLevel::Error));
}

TEST(ParameterContainerTest, TypedAccessByNameWithMissingAndOtherTypedNames) {
    ParameterContainer c;
    c.addInt("current", 2);
    c.addBool("LoadedSeed", true);
    c.addString("Trigger", "x");
    // Both start with values that differ from the expected results, so the checks below prove that
    // a failed tryGet writes 0 or false and does not leave the variable alone.
    int i = 7;
    bool b = true;
    EXPECT_TRUE(c.tryGetInt("current", i));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(c.tryGetInt("LoadedSeed", i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(c.tryGetBool("absent", b));
    EXPECT_FALSE(b);
    // Setting fails on a name of another type and on an absent name; it neither converts nor
    // creates, so the count stays at 3 and LoadedSeed stays true.
    EXPECT_FALSE(c.setInt("LoadedSeed", 5));
    EXPECT_FALSE(c.setBool("absent", true));
    EXPECT_EQ(c.parameterCount(), 3u);
    EXPECT_TRUE(c.getBool("LoadedSeed"));
    EXPECT_TRUE(c.isType("current", ParameterType::Int));
    EXPECT_FALSE(c.isType("Current", ParameterType::Int)) << "names are case-sensitive";
    EXPECT_EQ(c.parameterAt(2).name, "Trigger");
}

TEST_F(EngineTest, GlobalContainersShareOneSetAcrossSceneLoads) {
    auto make = [&](const std::string& scene, int initial) {
        Scene& s = t.engine.buildScene(scene, [&](Scene& s) {
            auto& g = s.createObject("g").addComponent<GlobalParameterContainer>();
            // The key is what ties containers together. It is set inside the build callback, which
            // ends before awake runs.
            g.key = "zukan";
            g.addBool("Item1", initial != 0);
        });
        return s.findRoot("g")->getComponent<GlobalParameterContainer>();
    };
    auto* first = make("a", 0);
    first->setBool("Item1", true);
    t.engine.unloadScene("a");
    auto* second = make("b", 0);
    // The second container was built with false, but reads the true that the first one set before
    // its scene was unloaded: values already held under the key win over the initial ones.
    EXPECT_TRUE(second->getBool("Item1"));
}

TEST_F(EngineTest, ClicksReachButtonsOnlyWhileInteractableAndInputIsOn) {
    Scene& s = t.engine.createScene("s");
    GameObject& o = s.createObject("b");
    auto& button = o.addComponent<Button>();
    int pressed = 0, seen = 0;
    button.onClick.subscribe([&] { ++pressed; });
    t.engine.clicked().subscribe([&](GameObject& g) { seen += &g == &o; });
    t.engine.click(o);
    button.interactable = false;
    t.engine.click(o);
    button.interactable = true;
    t.engine.setInputEnabled(false);
    EXPECT_FALSE(t.engine.click(o));
    EXPECT_EQ(pressed, 1);
    // Of three clicks, the first reaches both subscribers, the second the engine's signal alone
    // because the button is not interactable, and the third neither, as input is off. That gives 1
    // press and 2 seen.
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace hm

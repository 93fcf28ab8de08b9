// The engine: scenes, the frame, object lookup, clone and destroy, application events.
//
// Order of hooks, which the game relies on:
//  - awake: when an object is created in a loaded scene, or when its scene finishes loading (objects
//    depth-first in scene order, components in the order they were added), before anything else sees
//    it. An inactive object awakes when it is first switched on. Templates never awake.
//  - One frame (step):
//    1. scene loads and unloads started asynchronously complete (loads awake their objects);
//    2. start, once per enabled component of an active object, in awake order, before its first update;
//       components that awake during this phase start in it too;
//    3. update of every enabled component of every active object, scenes in load order (the
//       persistent scene first), objects depth-first, components in order; objects created during the
//       update are not updated until the next frame, but are visible to lookups at once;
//    4. late update, in the same order;
//    5. objects and components destroyed during the frame are removed: onDestroy runs, then they go,
//       and references to them read as none. Lookups by tag skip objects already marked.
//  - onApplicationFocus / onApplicationPause / onApplicationQuit: to every awoken component of every
//    active object, in update order, when the front end reports the event. quit() sends the quit event
//    and then tears all scenes down (onDestroy for everything).
// Components that answer runsInFrameLoop() false (graph behaviours and commands) awake and receive
// application events but get no start/update/late update from the engine.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/basics/Log.h"
#include "platform/time/Random.h"
#include "platform/core/Scene.h"
#include "platform/basics/Signal.h"

namespace hm {

enum class LoadSceneMode { Single, Additive };

// How the device is held; Unknown when the system cannot tell.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Engine {
public:
    // Fills a new, not yet loaded scene by name (for example from its scene file). False when there is
    // no such scene or it cannot be read; the source reports why to the log.
    using SceneSource = std::function<bool(Engine&, const std::string& name, Scene& scene)>;

    Engine(Clock& clock, Random& random, Log& log);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() const { return clock_; }
    Random& random() const { return random_; }
    Log& log() const { return log_; }
    DateTime utcNow() const { return clock_.utcNow(); }

    // Scaled time: deltaTime is the last frame's unscaled time times timeScale.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    // The seconds of every frame so far, whatever the time scale.
    double unscaledTime() const { return unscaledTime_; }
    long frameCount() const { return frameCount_; }

    // Scenes.
    void setSceneSource(SceneSource source) { source_ = std::move(source); }
    Scene* loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // The same, asked for by a component of `from`. A scene loaded beside `from` that is `from`, or a
    // scene that loaded `from` beside itself (directly or through others), would load again and again
    // without end: it is not loaded, and the log names the cycle.
    Scene* loadScene(const Scene& from, const std::string& name, LoadSceneMode mode);
    void loadSceneAsync(const Scene& from, const std::string& name, LoadSceneMode mode);
    void unloadScene(const std::string& name);
    void unloadSceneAsync(const std::string& name);
    // An empty scene, already loaded: for scenes built in code.
    Scene& createScene(const std::string& name);
    // Builds a scene in code as if loaded from a file: objects awake after build returns.
    Scene& buildScene(const std::string& name, const std::function<void(Scene&)>& build);
    Scene& persistentScene() { return *scenes_.front(); }
    Scene* findScene(const std::string& name) const;
    std::vector<Scene*> scenes() const;
    // Where clones without a parent go: the scene loaded last that is still loaded.
    Scene& activeScene();

    // Objects.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // First active object with this name, in update order.
    GameObject* find(std::string_view name) const;
    // Clone with components, children and parameter containers; references into the original's own
    // tree point into the clone. Placed at worldPosition (or the original's own), under parent if given.
    GameObject& instantiate(const GameObject& original, std::optional<Vector3> worldPosition = std::nullopt,
                            GameObject* parent = nullptr);
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Moves the object's root into the persistent scene, which is never unloaded.
    void dontDestroyOnLoad(GameObject& object);

    // The frame.
    void step(double unscaledDeltaSeconds);
    void sendFocus(bool hasFocus);
    void sendPause(bool paused);
    void quit();
    bool hasQuit() const { return quit_; }

    // Input. The front end (or a scripted run) hit-tests a tap and reports the object it landed on;
    // every enabled component of that object gets onPointerClick. Nothing arrives while input is off.
    bool click(GameObject& object);
    // Called with every object that click() delivers to, after its components have had the tap.
    Signal<GameObject&>& clicked() { return clicked_; }
    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool on) { inputEnabled_ = on; }

    // The screen the front end draws on, in pixels, and its safe area (x, y up from the bottom left,
    // width, height). The display's current resolution is the device's, which on a phone is the screen.
    struct ScreenInfo {
        int width = 540, height = 960;
        Rect safeArea{0, 0, 540, 960};
        int resolutionWidth = 540, resolutionHeight = 960;
        DeviceOrientation orientation = DeviceOrientation::Portrait;
        bool portrait() const { return height >= width; }
        // A screen of width × height pixels whose edges lose this many pixels to a notch, rounded
        // corners or a home bar; portrait when it is at least as tall as it is wide.
        static ScreenInfo of(int width, int height, int left = 0, int top = 0, int right = 0, int bottom = 0) {
            ScreenInfo s;
            s.width = s.resolutionWidth = width;
            s.height = s.resolutionHeight = height;
            s.safeArea = {float(left), float(bottom), float(width - left - right), float(height - top - bottom)};
            s.orientation = height >= width ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
            return s;
        }
    };
    const ScreenInfo& screen() const { return screen_; }
    void setScreen(ScreenInfo s) { screen_ = s; }

    // Where the graphs tell each state they enter and each command they run, one line each with the
    // frame and the object (--trace-states); none, the default, tells nothing.
    using GraphTrace = std::function<void(const std::string& line)>;
    void setGraphTrace(GraphTrace trace) { graphTrace_ = std::move(trace); }
    const GraphTrace& graphTrace() const { return graphTrace_; }

    // Outside services, one instance per interface type, owned elsewhere.
    template <class T>
    void provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // One T per engine, made on first use and kept as long as the engine: what the scenes of one run of
    // the game share across scene loads (the player's records). A new engine is a new run and starts
    // with none.
    template <class T>
    T& runState() {
        auto& slot = runStates_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Internal, for GameObject and Scene.
    void awakeObjectTree(GameObject& object);
    void awakeComponent(Component& component);

private:
    void finishLoad(Scene& scene);
    // `beside`: the scenes that asked for the load, the nearest first (see Scene::loadedBeside).
    Scene* load(const std::string& name, LoadSceneMode mode, const std::vector<std::string>& beside);
    // Marks an object and everything below it destroyed, running onDestroy once for each awoken component.
    void destroyTree(GameObject& root);
    void teardown(Scene& scene);
    // Keeps an unloaded (or never loaded) scene's objects alive until the end of the frame: a hook
    // that loads a scene in place of its own goes on running with a valid object.
    void retire(std::unique_ptr<Scene> scene);
    void removeDestroyed();
    void runStarts();
    template <class Fn>
    void forEachLiveComponent(Fn&& fn, bool frameLoopOnly);
    std::vector<std::weak_ptr<Component>> snapshot(bool frameLoopOnly) const;
    void callHook(Component& c, const char* hook, const std::function<void()>& fn);

    Clock& clock_;
    Random& random_;
    Log& log_;
    // Before the scenes: it outlives every component, whose last hooks may still read it.
    std::map<std::type_index, std::shared_ptr<void>> runStates_;
    SceneSource source_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::vector<std::function<void()>> pendingSceneOps_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<GameObject>> destroyedObjects_;
    std::vector<std::weak_ptr<Component>> destroyedComponents_;
    std::map<std::type_index, void*> services_;
    float timeScale_ = 1;
    double deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0;
    long frameCount_ = 0;
    bool quit_ = false;
    bool inputEnabled_ = true;
    ScreenInfo screen_;
    Signal<GameObject&> clicked_;
    GraphTrace graphTrace_;
};

}  // namespace hm

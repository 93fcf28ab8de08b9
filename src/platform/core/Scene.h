// A scene: an ordered set of root objects, and the templates that are cloned but never shown.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace hm {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    // Loaded: its objects have been created and awoken. Objects added to a loaded scene awake at once.
    bool isLoaded() const { return loaded_; }
    // A resident scene stays when another scene is loaded in place of the loaded ones.
    bool resident() const { return resident_; }
    void setResident(bool on) { resident_ = on; }

    // The scenes that loaded this one beside themselves, the nearest first: empty for a scene loaded in
    // place of the others (or from outside any scene).
    const std::vector<std::string>& loadedBeside() const { return loadedBeside_; }

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    const std::vector<std::shared_ptr<GameObject>>& templates() const { return templates_; }

    // New object at the roots, or under parent. In a loaded scene its components awake as they are added.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A template object: cloned by instantiate, never active itself, never found by tag.
    GameObject& createTemplate(std::string name);
    GameObject* findRoot(std::string_view name) const;
    // "/Root/Child" among the roots, or "Template/Child" among the templates with a leading '@'.
    GameObject* findByPath(std::string_view path) const;

private:
    friend class Engine;
    friend class GameObject;
    void adopt(std::shared_ptr<GameObject> object);  // as a root
    std::shared_ptr<GameObject> release(GameObject& root);

    Engine& engine_;
    std::string name_;
    bool loaded_ = false;
    bool resident_ = false;
    std::vector<std::string> loadedBeside_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<std::shared_ptr<GameObject>> templates_;
};

}  // namespace hm

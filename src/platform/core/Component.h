// The base of every scene component, state behaviour and flowchart command.
//
// Hooks are called by the engine (see Engine.h for their order) or, for behaviours and commands,
// by the graph that holds them; nothing else calls them.
#pragma once
#include <memory>
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/basics/RuntimeOnly.h"

namespace hm {

class GameObject;
class Engine;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // A copy (used by clone) carries the field values and whether it is enabled, never the owner or
    // lifecycle state.
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual const char* className() const = 0;
    virtual void reflect(FieldVisitor&) {}
    virtual std::shared_ptr<Component> cloneComponent() const = 0;
    template <class F> void fields(F&) {}

    GameObject& gameObject() const { return *life_.owner; }
    bool hasOwner() const { return life_.owner != nullptr; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // The id its scene file gave it ("timer" for `id: timer`), so graphs and traces can name it; empty
    // when it has none. A clone keeps it.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    bool isActiveAndEnabled() const;
    bool awoken() const { return life_.awoken; }
    bool started() const { return life_.started; }
    // Its object was removed, it was removed itself, or its scene unloaded.
    bool destroyed() const { return life_.destroyed; }

    // Whether the scene's frame loop calls start/update/lateUpdate. Graph parts answer false: their
    // graph drives them.
    virtual bool runsInFrameLoop() const { return true; }

    // Called by the scene loader once the file's values and references are in the fields, before any
    // check of the scene looks at them: a component may unfold a shorthand of its file here.
    virtual void onFieldsRead() {}
    // Storage hooks: the scene loader calls onAfterDeserialize once every field is set and every
    // reference resolved, before awake.
    virtual void onAfterDeserialize() {}
    virtual void onBeforeSerialize() {}

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool hasFocus) {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationQuit() {}
    // A tap or click landed on this component's object (sent by Engine::click).
    virtual void onPointerClick() {}

private:
    friend class GameObject;
    friend class Engine;
    struct Life {
        GameObject* owner = nullptr;
        bool awoken = false;
        bool started = false;
        bool destroyed = false;
    };
    bool enabled_ = true;
    std::string id_;
    RuntimeOnly<Life> life_;
};

}  // namespace hm

// Declares a class's name, its field walk and its clone. Put it first in the class body.
#define HM_CLASS(Type)                                                                        \
public:                                                                                       \
    static constexpr const char* kClassName = #Type;                                          \
    const char* className() const override { return kClassName; }                             \
    void reflect(::hm::FieldVisitor& visitor) override { this->fields(visitor); }             \
    std::shared_ptr<::hm::Component> cloneComponent() const override {                        \
        return std::make_shared<Type>(*this);                                                 \
    }

// The classes a scene file may name, registered in explicit lists (one register function per subsystem).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace hm {

enum class ClassKind { Component, StateBehaviour, Command, Calculator };

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    struct Entry {
        std::string name;
        ClassKind kind;
        Factory make;
    };

    template <class T>
    void add(ClassKind kind = ClassKind::Component) {
        add(T::kClassName, kind, [] { return std::make_shared<T>(); });
    }
    void add(std::string name, ClassKind kind, Factory make);
    const Entry* find(const std::string& name) const;
    std::shared_ptr<Component> make(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Entry> entries_;
};

// The engine's own classes.
void registerPlatformClasses(ClassRegistry& registry);

}  // namespace hm

// What every list builder does to its entries: clear the content area, clone an entry into it and
// find the parts of an entry by name.
#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm::ListEntries {

// Marks every child for removal at the end of the frame; entries made later in the frame stay.
inline void destroyChildren(Engine& engine, GameObject* parent) {
    if (!parent) return;
    for (auto& child : parent->children()) engine.destroy(*child);
}

// The clone takes the content area's layout: its local placement is the template's own, not the
// template's place in the world.
inline GameObject* cloneUnder(Engine& engine, GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    GameObject& clone = engine.instantiate(*original, std::nullopt, parent);
    clone.transform() = original->transform();
    return &clone;
}

// The component of type T on the child (or path) of that name; null when either is missing.
template <class T>
T* partOf(const GameObject* entry, const std::string& name) {
    if (!entry) return nullptr;
    GameObject* child = entry->findChild(name);
    return child ? child->getComponent<T>() : nullptr;
}

}  // namespace hm::ListEntries

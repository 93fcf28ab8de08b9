/*
 * Keeps one factory with each class name and kind, so that an object can be made from a name
 * alone. An unknown name gives null from both find and make.
 */
#include "platform/core/ClassRegistry.h"

#include <cassert>

namespace hm {

void ClassRegistry::add(std::string name, ClassKind kind, Factory make) {
    assert(!entries_.count(name) && "a class is registered once");
    // The entry takes a copy of the name, since the next line moves the original into the key.
    Entry e{name, kind, std::move(make)};
    entries_.emplace(std::move(name), std::move(e));
}

const ClassRegistry::Entry* ClassRegistry::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::shared_ptr<Component> ClassRegistry::make(const std::string& name) const {
    const Entry* e = find(name);
    return e ? e->make() : nullptr;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : entries_) out.push_back(n);
    return out;
}

}  // namespace hm

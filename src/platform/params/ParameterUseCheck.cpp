/*
 * Reports where the parameters a component names do not fit the containers it names them on. One
 * walk over the component's fields with a ParameterUseCollector gathers single references and
 * container fields tied to a name list. Each is then looked up in the container it currently
 * points to, and a missing name or a differing type is appended to the caller's problem list. A
 * field that leads to no container adds nothing.
 */
#include "platform/params/ParameterUseCheck.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "platform/basics/ClosestName.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Scene.h"

namespace hm {

namespace {

// Indexes by the enumerator's value, so the names in hmEnumNames must stay in the order of the
// enum.
std::string typeName(ParameterType type) { return hmEnumNames(type)[size_t(type)]; }

std::string containerName(const ParameterContainer& c) {
    // Asked first, because a container without an owner has no object to take a path from.
    if (!c.hasOwner()) return "a container";
    const GameObject& o = c.gameObject();
    return o.scene() ? o.scene()->name() + ":" + o.path() : o.path();
}

// " (did you mean "WoodsLevel"?)" for a declared name close to the one asked for, else nothing.
std::string nearest(const ParameterContainer& c, std::string_view name) {
    const Parameter* best = nullptr;
    // One above the largest distance accepted, as the loop compares with less-than. An 8-letter
    // name allows 2 edits (8 / 3 = 2), a 15-letter one 5. On a tie the parameter declared first
    // wins.
    size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
    for (const Parameter& p : c.parameters())
        if (const size_t d = editDistance(name, p.name); d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    return best ? fmt::format(" (did you mean \"{}\"?)", best->name) : std::string();
}

// A slot that points straight at a container wins; otherwise the container is looked up on the
// object the slot leads to.
ParameterContainer* containerOf(const ObjectRefSlot& slot) {
    if (auto* c = dynamic_cast<ParameterContainer*>(slot.targetComponent())) return c;
    if (GameObject* o = slot.targetObject()) return o->getComponent<ParameterContainer>();
    return nullptr;
}

}  // namespace

void checkParameterUses(Component& component, std::vector<LoadProblem>& problems) {
    // Holds pointers into the component's own fields, so it must not outlive this call's use of
    // the component.
    ParameterUseCollector found;
    component.reflect(found);
    for (auto& r : found.references) {
        const ParameterContainer* c = r.reference->get();
        // A reference left without a container or a name is not a problem here.
        if (!c || r.reference->name.empty()) continue;
        const Parameter* p = c->find(r.reference->name);
        // A missing name and a wrong type exclude each other, so a reference yields one problem at
        // most. A reference without a type of its own only has to exist.
        if (!p)
            problems.push_back({&component, r.field + ".name",
                                fmt::format("no parameter \"{}\" in {}{}", r.reference->name, containerName(*c),
                                            nearest(*c, r.reference->name))});
        else if (r.type && p->type != *r.type)
            problems.push_back({&component, r.field + ".name",
                                fmt::format("parameter \"{}\" of {} is {}, the field wants {}", p->name,
                                            containerName(*c), typeName(p->type), typeName(*r.type))});
    }
    for (auto& u : found.uses) {
        const ParameterContainer* c = containerOf(*u.slot);
        if (!c) continue;
        for (const ParameterName& n : u.names->names) {
            const Parameter* p = c->find(n.name);
            if (!p)
                problems.push_back({&component, u.field,
                                    fmt::format("{} uses the {} parameter \"{}\" ({}), which {} does not declare{}",
                                                component.className(), u.names->container, n.name, typeName(n.type),
                                                containerName(*c), nearest(*c, n.name))});
            else if (p->type != n.type)
                problems.push_back({&component, u.field,
                                    fmt::format("{} uses the {} parameter \"{}\" as {}, but {} declares it {}",
                                                component.className(), u.names->container, n.name, typeName(n.type),
                                                containerName(*c), typeName(p->type))});
        }
    }
}

void checkParameterType(const Component* owner, const std::string& field, const ParameterReference& reference,
                        ParameterType type, std::vector<LoadProblem>& problems) {
    const ParameterContainer* c = reference.get();
    // Stays null for an unset container as well as for an unknown name, so only a type clash is
    // reported below.
    const Parameter* p = c ? c->find(reference.name) : nullptr;
    if (p && p->type != type)
        problems.push_back({owner, field + ".name",
                            fmt::format("parameter \"{}\" of {} is {}, but type says {}", p->name, containerName(*c),
                                        typeName(p->type), typeName(type))});
}

}  // namespace hm

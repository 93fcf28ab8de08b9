/*
 * Keeps named, typed parameters in one vector held through the shared pointer params_, and looks
 * them up by name from the front. Entries that stand for a numbered run are unfolded once the
 * fields are read, and checkLoaded() reports the counts that prevented this. The getters and
 * setters go through typed(), which wants both the name and the exact type. A global container
 * with a key replaces params_ in awake() with a set shared under that key, after which the same
 * methods work on the shared values.
 */
#include "platform/params/ParameterContainer.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/core/Engine.h"

namespace hm {

// Replaces each entry that has a count by that many single ones, in its place and numbered from 1:
// "slot" with numbered 3 becomes slot1, slot2 and slot3, each with a copy of the entry's other
// fields.
void ParameterContainer::onFieldsRead() {
    // One bad count stops the unfolding of the whole list: with counts 2 and -1, the run of 2
    // stays folded too.
    const auto bad = [](const Parameter& p) { return p.numbered < 0 || p.numbered > kMostNumbered; };
    // A bad run stays as the file wrote it, so that the check names the entry where the file has it.
    if (std::none_of(params_->begin(), params_->end(), [](const Parameter& p) { return p.numbered != 0; }) ||
        std::any_of(params_->begin(), params_->end(), bad))
        return;
    // Collected in a second vector, since adding to params_ inside the loop could invalidate its
    // iterators.
    std::vector<Parameter> unfolded;
    for (Parameter& p : *params_) {
        if (p.numbered == 0) {
            unfolded.push_back(std::move(p));
            continue;
        }
        for (int n = 1; n <= p.numbered; ++n) {
            Parameter one = p;
            one.name = p.name + std::to_string(n);
            // Zero marks a single parameter, so another pass would not unfold it again and
            // checkLoaded() accepts it.
            one.numbered = 0;
            unfolded.push_back(std::move(one));
        }
    }
    *params_ = std::move(unfolded);
}

void ParameterContainer::checkLoaded(std::vector<LoadProblem>& problems) const {
    for (size_t i = 0; i < params_->size(); ++i)
        if (int n = (*params_)[i].numbered; n < 0 || n > kMostNumbered)
            problems.push_back({this, "parameters[" + std::to_string(i) + "].numbered",
                                fmt::format("{} is not a count of parameters (1 to {}, or 0 for one)", n, kMostNumbered)});
}

// With duplicate names the earliest entry wins. The pointer leads into the vector, so a later add
// may leave it dangling.
Parameter* ParameterContainer::find(std::string_view name) {
    for (auto& p : *params_)
        if (p.name == name) return &p;
    return nullptr;
}

const Parameter* ParameterContainer::find(std::string_view name) const {
    for (auto& p : *params_)
        if (p.name == name) return &p;
    return nullptr;
}

// Nothing is converted: an Int asked for as Float counts as absent. Only the first entry of that
// name is looked at, even if a later one has the right type.
const Parameter* ParameterContainer::typed(std::string_view name, ParameterType type) const {
    const Parameter* p = find(name);
    return p && p->type == type ? p : nullptr;
}

bool ParameterContainer::isType(std::string_view name, ParameterType type) const { return typed(name, type); }

// Appends without looking for the name, so a second entry of the same name is hidden behind the
// first. References returned by earlier adds may dangle once the vector grows.
Parameter& ParameterContainer::add(std::string name, ParameterType type) {
    auto& p = params_->emplace_back();
    p.name = std::move(name);
    p.type = type;
    return p;
}
Parameter& ParameterContainer::addInt(std::string name, int value) {
    auto& p = add(std::move(name), ParameterType::Int);
    p.intValue = value;
    return p;
}
Parameter& ParameterContainer::addFloat(std::string name, float value) {
    auto& p = add(std::move(name), ParameterType::Float);
    p.floatValue = value;
    return p;
}
Parameter& ParameterContainer::addBool(std::string name, bool value) {
    auto& p = add(std::move(name), ParameterType::Bool);
    p.boolValue = value;
    return p;
}
Parameter& ParameterContainer::addString(std::string name, std::string value) {
    auto& p = add(std::move(name), ParameterType::String);
    p.stringValue = std::move(value);
    return p;
}
Parameter& ParameterContainer::addObject(std::string name, GameObject* value) {
    auto& p = add(std::move(name), ParameterType::GameObject);
    p.objectValue = value;
    return p;
}
Parameter& ParameterContainer::addComponent(std::string name, Component* value) {
    auto& p = add(std::move(name), ParameterType::Component);
    p.componentValue = value;
    return p;
}

// tryGet writes out on failure too, using the empty value. set changes an existing parameter and
// never creates one: setInt on a Float returns false. The const_cast only removes the const that
// typed() adds, as the vector's elements are not const.
#define HM_PARAM_ACCESSORS(Suffix, T, Type, member, empty)                            \
    bool ParameterContainer::tryGet##Suffix(std::string_view name, T& out) const {    \
        if (const Parameter* p = typed(name, ParameterType::Type)) {                  \
            out = p->member;                                                          \
            return true;                                                              \
        }                                                                             \
        out = empty;                                                                  \
        return false;                                                                 \
    }                                                                                 \
    bool ParameterContainer::set##Suffix(std::string_view name, T value) {            \
        if (auto* p = const_cast<Parameter*>(typed(name, ParameterType::Type))) {     \
            p->member = std::move(value);                                             \
            return true;                                                              \
        }                                                                             \
        return false;                                                                 \
    }

HM_PARAM_ACCESSORS(Int, int, Int, intValue, 0)
HM_PARAM_ACCESSORS(Float, float, Float, floatValue, 0.0f)
HM_PARAM_ACCESSORS(Bool, bool, Bool, boolValue, false)
HM_PARAM_ACCESSORS(String, std::string, String, stringValue, std::string())
#undef HM_PARAM_ACCESSORS

bool ParameterContainer::tryGetObject(std::string_view name, GameObject*& out) const {
    const Parameter* p = typed(name, ParameterType::GameObject);
    // A null here can mean a parameter holding null or no such parameter; the returned bool tells
    // them apart.
    out = p ? p->objectValue.get() : nullptr;
    return p != nullptr;
}
bool ParameterContainer::setObject(std::string_view name, GameObject* value) {
    auto* p = const_cast<Parameter*>(typed(name, ParameterType::GameObject));
    if (p) p->objectValue = value;
    return p != nullptr;
}
bool ParameterContainer::tryGetComponent(std::string_view name, Component*& out) const {
    const Parameter* p = typed(name, ParameterType::Component);
    out = p ? p->componentValue.get() : nullptr;
    return p != nullptr;
}
bool ParameterContainer::setComponentValue(std::string_view name, Component* value) {
    auto* p = const_cast<Parameter*>(typed(name, ParameterType::Component));
    if (p) p->componentValue = value;
    return p != nullptr;
}

// v may start uninitialised because tryGetInt sets it either way, so a missing or differently
// typed parameter reads as 0. The getters below rely on the same rule.
int ParameterContainer::getInt(std::string_view name) const {
    int v;
    tryGetInt(name, v);
    return v;
}
float ParameterContainer::getFloat(std::string_view name) const {
    float v;
    tryGetFloat(name, v);
    return v;
}
bool ParameterContainer::getBool(std::string_view name) const {
    bool v;
    tryGetBool(name, v);
    return v;
}
std::string ParameterContainer::getString(std::string_view name) const {
    std::string v;
    tryGetString(name, v);
    return v;
}
GameObject* ParameterContainer::getObject(std::string_view name) const {
    GameObject* v;
    tryGetObject(name, v);
    return v;
}
Component* ParameterContainer::getComponentValue(std::string_view name) const {
    Component* v;
    tryGetComponent(name, v);
    return v;
}

namespace {

// The parameter sets of one run's global containers, by key.
struct GlobalParameterSets {
    // The map is an owner too, so a set outlives the containers using it for as long as this
    // struct exists.
    std::map<std::string, std::shared_ptr<std::vector<Parameter>>> byKey;
};

}  // namespace

void GlobalParameterContainer::awake() {
    // Without a key the container keeps its own parameters, like a plain ParameterContainer.
    if (key.empty()) return;
    // A new key gets a null pointer from operator[], and the reference lets the next line fill it
    // in the map.
    auto& set = engine().runState<GlobalParameterSets>().byKey[key];
    // The first container to awake with a key supplies the starting values; later ones drop their
    // own. If the first brings coins 0 and it is then set to 5, a second container listing coins 0
    // reads 5, and a parameter only the second lists is not found.
    if (!set) set = std::make_shared<std::vector<Parameter>>(*params_);
    params_ = set;
}

}  // namespace hm

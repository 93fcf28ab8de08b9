// A field that names one parameter of some container, and a field that is a constant or such a parameter.
#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterNames.h"
#include "platform/params/fsm/DataSlot.h"

namespace hm {

struct ParameterReference;

// Walks a component's fields and collects every parameter reference with its field path, and every
// container field with the names the class uses on it, for the load check.
class ParameterUseCollector final : public FieldPathWalker {
public:
    struct Reference {
        std::string field;
        const ParameterReference* reference;
        std::optional<ParameterType> type;  // none: the reference takes any type
    };
    struct Uses {
        std::string field;
        const ObjectRefSlot* slot;
        const ParameterNames* names;
    };
    std::vector<Reference> references;
    std::vector<Uses> uses;

    void offer(const ParameterReference& r, std::optional<ParameterType> type) { references.push_back({path(), &r, type}); }
    void usesParameters(const char* name, ObjectRefSlot& value, const ParameterNames& names) override {
        uses.push_back({path(name), &value, &names});
    }
};

struct ParameterReference {
    Ref<ParameterContainer> container;
    std::string name;

    template <class F> void fields(F& f) { fieldsOfType(f, std::nullopt); }
    template <class F> void fieldsOfType(F& f, std::optional<ParameterType> type) {
        f("container", container, "the container holding the parameter");
        f("name", name, "the parameter's name in that container");
        if constexpr (std::is_polymorphic_v<F>)
            if (auto* c = dynamic_cast<ParameterUseCollector*>(&f)) c->offer(*this, type);
    }
    ParameterContainer* get() const { return container.get(); }
    bool valid() const { return container && !name.empty(); }
};

template <class T, ParameterType Kind>
struct TypedParameterReference : ParameterReference {
    template <class F> void fields(F& f) { fieldsOfType(f, Kind); }
    // The parameter's current value; 0 / false / empty / none when it is missing.
    T value() const {
        T out{};
        if (ParameterContainer* c = container.get()) {
            if constexpr (Kind == ParameterType::Int) c->tryGetInt(name, out);
            else if constexpr (Kind == ParameterType::Float) c->tryGetFloat(name, out);
            else if constexpr (Kind == ParameterType::Bool) c->tryGetBool(name, out);
            else if constexpr (Kind == ParameterType::String) c->tryGetString(name, out);
            else if constexpr (Kind == ParameterType::GameObject) c->tryGetObject(name, out);
            else c->tryGetComponent(name, out);
        }
        return out;
    }
    // Changes nothing when the parameter is missing.
    void set(T v) const {
        if (ParameterContainer* c = container.get()) {
            if constexpr (Kind == ParameterType::Int) c->setInt(name, v);
            else if constexpr (Kind == ParameterType::Float) c->setFloat(name, v);
            else if constexpr (Kind == ParameterType::Bool) c->setBool(name, v);
            else if constexpr (Kind == ParameterType::String) c->setString(name, std::move(v));
            else if constexpr (Kind == ParameterType::GameObject) c->setObject(name, v);
            else c->setComponentValue(name, v);
        }
    }
};

using IntParameterReference = TypedParameterReference<int, ParameterType::Int>;
using FloatParameterReference = TypedParameterReference<float, ParameterType::Float>;
using BoolParameterReference = TypedParameterReference<bool, ParameterType::Bool>;
using StringParameterReference = TypedParameterReference<std::string, ParameterType::String>;
using GameObjectParameterReference = TypedParameterReference<GameObject*, ParameterType::GameObject>;
using ComponentParameterReference = TypedParameterReference<Component*, ParameterType::Component>;

enum class FlexibleType { Constant, Parameter, Slot };
inline std::span<const char* const> hmEnumNames(FlexibleType) {
    static const char* const names[] = {"Constant", "Parameter", "Slot"};
    return names;
}

// What every flexible value holds: which source it reads, and the three sources. The scene file names
// the type first, and only the chosen source's field is read or written.
template <class Constant, class Parameter, class Slot>
struct FlexibleSources {
    FlexibleType type = FlexibleType::Constant;
    Constant constant{};
    Parameter parameter;
    Slot slot;

    FlexibleSources() = default;
    FlexibleSources(Constant c) : constant(std::move(c)) {}

    template <class F> void fields(F& f) {
        f("type", type, "where the value comes from: a constant, a parameter, or a node's output slot");
        if (type == FlexibleType::Constant) f("value", constant, "the constant");
        else if (type == FlexibleType::Parameter) f("parameter", parameter, "the parameter read for the value");
        else f("slot", slot, "the output slot read for the value");
    }
};

// A constant, bound to a parameter, or connected to a graph node's output slot; reading it yields the
// current value.
template <class T, class Reference>
struct Flexible : FlexibleSources<T, Reference, InputSlot<T>> {
    using FlexibleSources<T, Reference, InputSlot<T>>::FlexibleSources;
    static Flexible bound(Reference r) {
        Flexible f;
        f.type = FlexibleType::Parameter;
        f.parameter = std::move(r);
        return f;
    }

    T value() const {
        switch (this->type) {
            case FlexibleType::Constant: return this->constant;
            case FlexibleType::Parameter: return this->parameter.value();
            case FlexibleType::Slot: return this->slot.value();
        }
        return this->constant;
    }
};

using FlexibleInt = Flexible<int, IntParameterReference>;
using FlexibleFloat = Flexible<float, FloatParameterReference>;
using FlexibleBool = Flexible<bool, BoolParameterReference>;
using FlexibleString = Flexible<std::string, StringParameterReference>;

// Flexible scene object: the constant is a reference, so it reads as none once destroyed.
struct FlexibleGameObject : FlexibleSources<Ref<GameObject>, GameObjectParameterReference, InputSlotGameObject> {
    GameObject* value() const {
        switch (type) {
            case FlexibleType::Constant: return constant.get();
            case FlexibleType::Parameter: return parameter.value();
            case FlexibleType::Slot: return slot.value().get();
        }
        return nullptr;
    }
};

}  // namespace hm

// Data slots of the graphs: an output slot on a calculator or a behaviour holds a value; an input slot
// is connected to one and reads it, having the calculator compute it first.
//
// Any field type works as T (int, float, bool, std::string, DateTime, Ref<GameObject>, a record with
// fields()), so a game type takes a line: using InputSlotlastDateTime = InputSlot<lastDateTime>;
#pragma once
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/params/fsm/Calculator.h"

namespace hm {

class OutputSlotBase {
public:
    virtual ~OutputSlotBase() = default;
};

// Walks a node's fields and collects its output slots, in declared order.
class OutputSlotFinder final : public FieldWalker {
public:
    std::vector<OutputSlotBase*> found;
    void offer(OutputSlotBase& slot) { found.push_back(&slot); }
};

template <class T>
struct OutputSlot final : OutputSlotBase {
    T value{};
    void set(T v) { value = std::move(v); }
    const T& get() const { return value; }

    // Nothing of an output is authored; the field walk only lets a finder see it.
    template <class F> void fields(F& f) {
        if constexpr (std::is_polymorphic_v<F>)
            if (auto* finder = dynamic_cast<OutputSlotFinder*>(&f)) finder->offer(*this);
    }
};

// Authored as a reference to the node ("#childCalc", "/Controller#calc"); it connects to the node's
// first output slot of the same value type, so the loader refuses a node that has none.
template <class T>
class InputSlot final : public ObjectRefSlot {
public:
    // The connected output's value, calculated now if the node is a calculator; T{} when unconnected.
    T value() const {
        Component* node = node_.get();
        if (!node) return T{};
        if (auto* calc = dynamic_cast<Calculator*>(node)) calc->calculate();
        const OutputSlot<T>* out = outputOf(node);
        return out ? out->value : T{};
    }
    bool connected() const { return node_.get() != nullptr; }
    void connect(Component* node) { assignComponent(node); }

    GameObject* targetObject() const override {
        Component* c = node_.get();
        return c && c->hasOwner() ? &c->gameObject() : nullptr;
    }
    Component* targetComponent() const override { return node_.get(); }
    bool assignObject(GameObject* object) override {
        if (!object) {
            reset();
            return true;
        }
        for (auto& c : object->components())
            if (outputOf(c.get())) {
                node_.set(c.get());
                return true;
            }
        return false;
    }
    bool assignComponent(Component* component) override {
        if (!component) {
            reset();
            return true;
        }
        if (!outputOf(component)) return false;
        node_.set(component);
        return true;
    }
    void reset() override { node_.reset(); }
    const char* targetTypeName() const override { return "node with an output slot of this type"; }
    bool isComponentRef() const override { return true; }

private:
    static OutputSlot<T>* outputOf(Component* node) {
        OutputSlotFinder finder;
        node->reflect(finder);
        for (OutputSlotBase* s : finder.found)
            if (auto* out = dynamic_cast<OutputSlot<T>*>(s)) return out;
        return nullptr;
    }
    Ref<Component> node_;
};

using OutputSlotInt = OutputSlot<int>;
using OutputSlotFloat = OutputSlot<float>;
using OutputSlotBool = OutputSlot<bool>;
using OutputSlotString = OutputSlot<std::string>;
using OutputSlotGameObject = OutputSlot<Ref<GameObject>>;
using InputSlotInt = InputSlot<int>;
using InputSlotFloat = InputSlot<float>;
using InputSlotBool = InputSlot<bool>;
using InputSlotString = InputSlot<std::string>;
using InputSlotGameObject = InputSlot<Ref<GameObject>>;

}  // namespace hm

// A flexible field of any field type: a constant, a parameter that holds a Variable<T>, or an input slot.
//   using FlexiblelastDateTime = FlexibleField<lastDateTime>;
#pragma once
#include "platform/ParameterReference.h"
#include "platform/fsm/DataSlot.h"
#include "platform/fsm/Variable.h"

namespace hm {

template <class T>
struct FlexibleField {
    FlexibleType type = FlexibleType::Constant;
    T constant{};
    // Any parameter: its value is read when it is a component parameter holding a Variable<T>.
    ComponentParameterReference parameter;
    InputSlot<T> slot;

    FlexibleField() = default;
    FlexibleField(T c) : constant(std::move(c)) {}

    template <class F> void fields(F& f) {
        f("type", type);
        if (type == FlexibleType::Constant) f("value", constant);
        else if (type == FlexibleType::Parameter) f("parameter", parameter);
        else f("slot", slot);
    }
    // The current value; T{} when the parameter or slot leads to nothing of this type.
    T value() const {
        switch (type) {
            case FlexibleType::Constant: return constant;
            case FlexibleType::Parameter:
                if (auto* v = dynamic_cast<Variable<T>*>(parameter.value())) return v->value;
                return T{};
            case FlexibleType::Slot: return slot.value();
        }
        return constant;
    }
    explicit operator T() const { return value(); }
};

}  // namespace hm

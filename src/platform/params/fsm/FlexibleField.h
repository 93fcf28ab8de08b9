// A flexible field of any field type: a constant, a parameter that holds a Variable<T>, or an input slot.
//   using FlexiblelastDateTime = FlexibleField<lastDateTime>;
#pragma once
#include "platform/params/ParameterReference.h"
#include "platform/params/fsm/DataSlot.h"
#include "platform/params/fsm/Variable.h"

namespace hm {

// The parameter may be any component parameter: its value is read when it holds a Variable<T>.
template <class T>
struct FlexibleField : FlexibleSources<T, ComponentParameterReference, InputSlot<T>> {
    using FlexibleSources<T, ComponentParameterReference, InputSlot<T>>::FlexibleSources;

    // The current value; T{} when the parameter or slot leads to nothing of this type.
    T value() const {
        switch (this->type) {
            case FlexibleType::Constant: return this->constant;
            case FlexibleType::Parameter:
                if (auto* v = dynamic_cast<Variable<T>*>(this->parameter.value())) return v->value;
                return T{};
            case FlexibleType::Slot: return this->slot.value();
        }
        return this->constant;
    }
    explicit operator T() const { return value(); }
};

}  // namespace hm

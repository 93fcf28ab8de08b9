// The date-time type lastDateTime as the graphs use it: a variable, input and output slots, a flexible field.
#pragma once
#include "platform/params/fsm/DataSlot.h"
#include "platform/params/fsm/FlexibleField.h"
#include "platform/params/fsm/Variable.h"
#include "state/lastDateTime.h"

namespace hm {

class lastDateTimeVariable : public Variable<lastDateTime> {
    HM_CLASS(lastDateTimeVariable)
};

using InputSlotlastDateTime = InputSlot<lastDateTime>;
using OutputSlotlastDateTime = OutputSlot<lastDateTime>;
// A constant, any parameter (read when it holds a lastDateTimeVariable), or an input slot.
using FlexiblelastDateTime = FlexibleField<lastDateTime>;

}  // namespace hm

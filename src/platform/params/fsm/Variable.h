// A variable of any field type, as a component: a parameter of component type can hold one, so graphs
// pass game values (a date-time record) through the parameter containers. A game type takes two lines:
//   class lastDateTimeVariable : public Variable<lastDateTime> { HM_CLASS(lastDateTimeVariable) };
//   registry.add<lastDateTimeVariable>(ClassKind::Component);
#pragma once
#include "platform/core/Component.h"

namespace hm {

template <class T>
class Variable : public Component {
public:
    T value{};
    template <class F> void fields(F& f) { f("value", value, "the value the variable holds"); }
    bool runsInFrameLoop() const override { return false; }
};

}  // namespace hm

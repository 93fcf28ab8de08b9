// A date-time value that authored graphs may declare as a variable of their own.
#pragma once
#include "platform/time/Time.h"

namespace hm {

class lastDateTime {
public:
    DateTime LastDateTime;

    lastDateTime() = default;
    explicit lastDateTime(DateTime t) : LastDateTime(t) {}

    template <class F> void fields(F& f) { f("LastDateTime", LastDateTime, "the date and time held"); }
    friend bool operator==(const lastDateTime&, const lastDateTime&) = default;
};

}  // namespace hm

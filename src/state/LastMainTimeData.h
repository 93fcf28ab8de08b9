// The moment of the last save.
#pragma once
#include "platform/time/Time.h"

namespace hm {

struct LastMainTimeData {
    DateTime LastMainTime;

    template <class F> void fields(F& f) { f("LastMainTime", LastMainTime, "the moment of the last save"); }
};

}  // namespace hm

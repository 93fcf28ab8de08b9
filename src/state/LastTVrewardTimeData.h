// A rewarded-video time record. The cooldown keeps its own time and key; nothing fills this one.
#pragma once
#include "platform/time/Time.h"

namespace hm {

struct LastTVrewardTimeData {
    DateTime LastTVrewardTime;

    template <class F> void fields(F& f) {
        f("LastTVrewardTime", LastTVrewardTime, "when the last rewarded video was granted");
    }
};

}  // namespace hm

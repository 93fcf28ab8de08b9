// The spirit tree's levels: seed count, drop interval, grow times, picture and next-level value.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class woodsData {
    HM_COLUMN(int, level, Level)
    HM_COLUMN(int, reishu, Reishu)
    HM_COLUMN(int, tap, Tap)
    HM_COLUMN(int, graphic, Graphic)
    HM_COLUMN(int, shokusyu, Shokusyu)
    HM_COLUMN(int, timeunder, Timeunder)
    HM_COLUMN(int, timeupper, Timeupper)
    HM_COLUMN(int, rare, Rare)
    HM_COLUMN(int, respawntime, Respawntime)
public:
    template <class F> void fields(F& f) {
        f("level", level);
        f("reishu", reishu);
        f("tap", tap);
        f("graphic", graphic);
        f("shokusyu", shokusyu);
        f("timeunder", timeunder);
        f("timeupper", timeupper);
        f("rare", rare);
        f("respawntime", respawntime);
    }
};

class woods : public SheetAsset<woodsData> {
    HM_CLASS(woods)
};

}  // namespace hm

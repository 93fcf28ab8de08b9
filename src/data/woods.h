// The spirit tree's levels: seed count, drop interval, grow times, picture and next-level value.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

// Holds one tree level as a row of integer columns, and offers them to a visitor through fields().
// The class after it adds no data of its own: it only binds this row type to SheetAsset.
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
    // Columns are passed in the order they are declared, each as a key, the member itself and a
    // description. The key is a separate string from the member's name, so renaming one does not
    // rename the other.
    template <class F> void fields(F& f) {
        f("level", level, "tree level");
        f("reishu", reishu, "the tree's hit points to the next level");
        f("tap", tap, "published as WoodTap for the scenes");
        f("graphic", graphic, "which tree picture shows (wood1, wood2, ...)");
        f("shokusyu", shokusyu, "the most seeds that may lie out at once");
        f("timeunder", timeunder, "a seed's shortest grow time, in seconds");
        f("timeupper", timeupper, "a seed's grow time is below this, in seconds");
        f("rare", rare, "the tree's rarity value, used by synthesis for its colour draw");
        f("respawntime", respawntime, "seconds between two seed drops");
    }
};

class woods : public SheetAsset<woodsData> {
    HM_CLASS(woods)
};

}  // namespace hm

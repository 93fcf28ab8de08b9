// The memories, one per story chapter and with the same id.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class memosData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(int, icon, Icon)
    HM_COLUMN(std::string, name, Name)
    HM_COLUMN(std::string, memory, Memory)
    HM_COLUMN(std::string, day, Day)
    HM_COLUMN(std::string, flavor, Flavor)
public:
    template <class F> void fields(F& f) {
        f("id", id);
        f("icon", icon);
        f("name", name);
        f("memory", memory);
        f("day", day);
        f("flavor", flavor);
    }
};

class memos : public SheetAsset<memosData> {
    HM_CLASS(memos)
};

}  // namespace hm

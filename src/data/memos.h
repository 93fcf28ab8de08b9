// The memories, one per story chapter and with the same id.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

// One memory row, filled by TableReader cell by cell in the order that fields visits the columns.
class memosData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(int, icon, Icon)
    HM_COLUMN(std::string, name, Name)
    HM_COLUMN(std::string, memory, Memory)
    HM_COLUMN(std::string, day, Day)
    HM_COLUMN(std::string, flavor, Flavor)
public:
    template <class F> void fields(F& f) {
        f("id", id, "memory id, the same as its story's; also the key of its picture");
        // The column must stay in the CSV file even though it goes unread, because the header is
        // compared with every field visited here.
        f("icon", icon, "an icon number; no screen reads it");
        f("name", name, "the memory's title");
        f("memory", memory, "its body text");
        f("day", day, "its date line");
        f("flavor", flavor, "its flavour text");
    }
};

class memos : public SheetAsset<memosData> {
    HM_CLASS(memos)
};

}  // namespace hm

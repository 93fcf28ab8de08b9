// The story chapters, each with its spirit and the price of the next spirit to buy.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class StorysData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(int, icon, Icon)
    HM_COLUMN(std::string, name, Name)
    HM_COLUMN(std::string, map1, Map1)
    HM_COLUMN(std::string, map2, Map2)
    HM_COLUMN(int, spritprice, Spritprice)
public:
    template <class F> void fields(F& f) {
        f("id", id);
        f("icon", icon);
        f("name", name);
        f("map1", map1);
        f("map2", map2);
        f("spritprice", spritprice);
    }
};

class Storys : public SheetAsset<StorysData> {
    HM_CLASS(Storys)
};

}  // namespace hm

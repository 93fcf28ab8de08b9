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
        f("id", id, "story id");
        f("icon", icon, "the spirit that belongs to the story; its icon is the story's");
        f("name", name, "the story's title");
        f("map1", map1, "the first map text");
        f("map2", map2, "the second map text");
        f("spritprice", spritprice, "the price in spirit orbs of the spirit bought when this many minus one are owned");
    }
};

class Storys : public SheetAsset<StorysData> {
    HM_CLASS(Storys)
};

}  // namespace hm

// What each chapter, read to its end for the first time, sets on the main screen's map.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class chaptermapsData {
    HM_COLUMN(int, chapter, Chapter)
    HM_COLUMN(int, mapChara, MapChara)
    HM_COLUMN(int, mapObject, MapObject)
    HM_COLUMN(int, engelHP, EngelHP)
public:
    template <class F> void fields(F& f) {
        f("chapter", chapter, "the story id");
        f("MapChara", mapChara, "the figures on the map");
        f("MapObject", mapObject, "the things on the map");
        f("engelHP", engelHP, "the angel's strength");
    }
};

class chaptermaps : public SheetAsset<chaptermapsData> {
    HM_CLASS(chaptermaps)
};

}  // namespace hm

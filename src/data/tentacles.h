// The 48 creatures: family, colour grade, rarity and texts.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class tentaclesData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(std::string, color, Color)
    HM_COLUMN(std::string, type, Type)
    HM_COLUMN(int, rare, Rare)
    HM_COLUMN(std::string, name, Name)
    HM_COLUMN(std::string, information, Information)
    HM_COLUMN(std::string, folver, Folver)
public:
    template <class F> void fields(F& f) {
        f("id", id);
        f("color", color);
        f("type", type);
        f("rare", rare);
        f("name", name);
        f("information", information);
        f("folver", folver);
    }
};

class tentacles : public SheetAsset<tentaclesData> {
    HM_CLASS(tentacles)
};

}  // namespace hm

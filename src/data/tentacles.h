// The 48 creatures: family, colour grade, rarity and texts.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

// Holds one row of the creature sheet as named columns and lists them to a visitor through
// fields(). The empty class after it passes this row type to SheetAsset, which supplies the sheet
// itself.
class tentaclesData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(std::string, color, Color)
    HM_COLUMN(std::string, type, Type)
    HM_COLUMN(int, rare, Rare)
    HM_COLUMN(std::string, name, Name)
    HM_COLUMN(std::string, information, Information)
    HM_COLUMN(std::string, folver, Folver)
public:
    // The visitor gets each column itself, not a copy, so it can fill a row as well as read it. A
    // column declared above but not listed here stays unknown to it.
    template <class F> void fields(F& f) {
        f("id", id, "creature id, 1 to 48, and the key of its icon");
        f("color", color, "colour code: black, white or rare");
        f("type", type, "family code: mushi, kusa, uroko, niku, umi or aku");
        f("rare", rare, "rarity, 1 to 5");
        f("name", name, "the creature's name");
        f("information", information, "its description");
        f("folver", folver, "its flavour text");
    }
};

class tentacles : public SheetAsset<tentaclesData> {
    HM_CLASS(tentacles)
};

}  // namespace hm

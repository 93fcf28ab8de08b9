// The spirits the player buys with spirit orbs.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

// One spirit row. TableReader takes its column list from fields, so the CSV header must read
// id,name,information,flavor,character.
class SpritsData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(std::string, name, Name)
    HM_COLUMN(std::string, information, Information)
    HM_COLUMN(std::string, flavor, Flavor)
    HM_COLUMN(std::string, character, Character)
public:
    // Renaming or reordering a call here requires the same change in the CSV header, or the file
    // is refused.
    template <class F> void fields(F& f) {
        f("id", id, "spirit id, and the key of its icon in the spirit pictures");
        f("name", name, "the spirit's name");
        f("information", information, "its description");
        f("flavor", flavor, "its flavour text");
        f("character", character, "its character line; no screen shows it");
    }
};

class Sprits : public SheetAsset<SpritsData> {
    HM_CLASS(Sprits)
};

}  // namespace hm

// Rarity to a row of stars, one to five; anything outside 2 to 5 shows one star.
#pragma once
#include <string>

namespace hm {

class RareChengeToStar {
public:
    std::string rateStar;
    int Itemrate = 0;

    std::string Rarestar();
};

}  // namespace hm

/*
 * Stores the stars in rateStar and returns a copy; an Itemrate of 0, 1 or 6 gives one star.
 */
#include "data/RareChengeToStar.h"

namespace hm {

std::string RareChengeToStar::Rarestar() {
    switch (Itemrate) {
        case 2: rateStar = "★★"; break;
        case 3: rateStar = "★★★"; break;
        case 4: rateStar = "★★★★"; break;
        case 5: rateStar = "★★★★★"; break;
        default: rateStar = "★"; break;
    }
    return rateStar;
}

}  // namespace hm

/*
 * Picks the word by exact, case-sensitive comparison and leaves it in typeColor as well as
 * returning it.
 */
#include "data/ColorChangeToText.h"

namespace hm {

std::string ColorChangeToText::ColorText() {
    if (Itemcolor == "rare")
        typeColor = "黒白";
    else if (Itemcolor == "black")
        typeColor = "黒";
    else if (Itemcolor == "white")
        typeColor = "白";
    else
        typeColor = "なし";
    return typeColor;
}

}  // namespace hm

// A colour code to its colour word; an unknown code reads "なし".
#pragma once
#include <string>

namespace hm {

class ColorChangeToText {
public:
    std::string typeColor;
    std::string Itemcolor;

    std::string ColorText();
};

}  // namespace hm

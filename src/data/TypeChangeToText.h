// A family code to the family's name; an unknown code reads as empty text.
#pragma once
#include <string>

namespace hm {

class TypeChangeToText {
public:
    std::string Textname;
    std::string kindItem;

    std::string TypeText();
};

}  // namespace hm

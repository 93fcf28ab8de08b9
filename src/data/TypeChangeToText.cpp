/*
 * Compares kindItem in full and by case, stores the name in Textname and returns a copy; "kusa"
 * gives 植物, but "Kusa" gives empty text.
 */
#include "data/TypeChangeToText.h"

namespace hm {

std::string TypeChangeToText::TypeText() {
    if (kindItem == "mushi")
        Textname = "蟲";
    else if (kindItem == "kusa")
        Textname = "植物";
    else if (kindItem == "uroko")
        Textname = "鱗";
    else if (kindItem == "niku")
        Textname = "肉塊";
    else if (kindItem == "umi")
        Textname = "海洋物";
    else if (kindItem == "aku")
        Textname = "魔物";
    else
        Textname = "";
    return Textname;
}

}  // namespace hm

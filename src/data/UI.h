// The interface texts: one row per text id, a column per language.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class UIData {
    HM_COLUMN(int, id, Id)
    HM_COLUMN(std::string, ja, Ja)
    HM_COLUMN(std::string, zh, Zh)
    HM_COLUMN(std::string, en, En)
    HM_COLUMN(std::string, coment, Coment)
public:
    template <class F> void fields(F& f) {
        f("id", id, "text id");
        f("ja", ja, "the text in Japanese");
        f("zh", zh, "the text in Chinese");
        f("en", en, "the text in English");
        f("coment", coment, "a note for authors; never shown");
    }
};

class UI : public SheetAsset<UIData> {
    HM_CLASS(UI)
};

}  // namespace hm

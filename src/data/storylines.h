// The chapters' lines: one row a line, in reading order, with who says it and the line in each language.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class storylinesData {
    HM_COLUMN(int, chapter, Chapter)
    HM_COLUMN(int, line, Line)
    HM_COLUMN(std::string, speaker, Speaker)
    HM_COLUMN(std::string, ja, Ja)
    HM_COLUMN(std::string, zh, Zh)
    HM_COLUMN(std::string, en, En)
public:
    template <class F> void fields(F& f) {
        f("chapter", chapter, "the story id the line belongs to");
        f("line", line, "its place in the chapter, from 1");
        f("speaker", speaker, "empty for narration, keeper, sprit:N (a spirit) or item:N (a creature)");
        f("ja", ja, "the line in Japanese");
        f("zh", zh, "the line in Chinese");
        f("en", en, "the line in English");
    }
};

class storylines : public SheetAsset<storylinesData> {
    HM_CLASS(storylines)
};

}  // namespace hm

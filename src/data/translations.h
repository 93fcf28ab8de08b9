// One language's texts of the creature, spirit, story and memory tables, keyed by table, row and
// column; the tables themselves keep their Japanese.
#pragma once
#include "data/SheetAsset.h"

namespace hm {

class translationsData {
    HM_COLUMN(std::string, table, Table)
    HM_COLUMN(int, row, Row)
    HM_COLUMN(std::string, column, Column)
    HM_COLUMN(std::string, text, Text)
public:
    template <class F> void fields(F& f) {
        f("table", table, "the table's file name without .csv: tentacles, Sprits, Storys or memos");
        f("row", row, "the id of the row translated");
        f("column", column, "the text column translated");
        f("text", text, "the text in this language");
    }
};

class translations : public SheetAsset<translationsData> {
    HM_CLASS(translations)
};

}  // namespace hm

// The common form of the seven table assets: where the rows came from and the rows themselves.
//
// The rows are authored as one CSV file per worksheet under the content folder; an asset that names
// one in `csvFile` reads it when it is first enabled or first asked for its rows. A file with faults
// gives no rows and logs every fault (the front end refuses to start on such tables beforehand).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/TableReader.h"
#include "platform/core/Component.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

// A table column: a private field with a public read-write property of the column's name, capitalised.
#define HM_COLUMN(T, column, Property)                       \
public:                                                      \
    const T& Property() const { return column; }             \
    void Property(T value) { column = std::move(value); }    \
                                                             \
private:                                                     \
    T column{};

namespace hm {

// The row, or an empty one (0 and "" in every column) when there is none, so a lookup of an id without
// a row answers 0 and empty text without a test at every column.
template <class Row>
const Row& rowOrEmpty(const Row* row) {
    static const Row empty{};
    return row ? *row : empty;
}

template <class Row>
class SheetAsset : public Component {
public:
    using RowType = Row;

    std::string SheetName;
    std::string WorksheetName;
    std::vector<Row> dataArray;
    // The table file, relative to the content folder ("tables/woods.csv"); empty: rows as authored.
    std::string csvFile;

    template <class F> void fields(F& f) {
        f("SheetName", SheetName, "the spreadsheet the rows came from; never read by the game");
        f("WorksheetName", WorksheetName, "the worksheet the rows came from; never read by the game");
        f("dataArray", dataArray, "the rows, in worksheet order");
        f("csvFile", csvFile,
          "the table file under the content folder (tables/woods.csv); empty: the rows as written here");
    }

    void awake() override { EnsureLoaded(); }

    // Reads csvFile once; later calls keep the rows already read.
    void EnsureLoaded() {
        if (loaded_) return;
        loaded_ = true;
        if (csvFile.empty()) return;
        bool inScene = hasOwner() && gameObject().scene();
        ContentFolder folder(inScene ? ContentFolder::rootFor(engine()) : ContentFolder::defaultRoot());
        ContentProblems problems;
        dataArray = TableReader::read<Row>(folder.resolve(csvFile), csvFile, problems);
        if (inScene)
            for (auto& p : problems) engine().log().error(p.text());
    }

private:
    bool loaded_ = false;
};

}  // namespace hm

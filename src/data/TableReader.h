// Reads one table file into rows: the header must name the row's columns in order, every record must
// have one cell per column, and integer columns must hold 32-bit integers. A file with any fault is
// refused whole (no rows), with every fault listed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/basics/ContentProblem.h"
#include "platform/core/FieldVisitor.h"

namespace hm {

struct TableColumn {
    std::string name;
    bool integer = false;
};

class TableReader {
public:
    // path is the file to open; shownName is how problems name it. lines, when given, receives the
    // line each row starts on.
    template <class Row>
    static std::vector<Row> read(const std::string& path, const std::string& shownName, ContentProblems& problems,
                                 std::vector<int>* lines = nullptr) {
        Row prototype;
        std::vector<Row> rows;
        std::vector<int> rowLines;
        bool ok = readRows(path, shownName, columnsOf(prototype), problems, [&](FieldVisitor& fill, int line) {
            Row row;
            row.fields(fill);
            rows.push_back(std::move(row));
            rowLines.push_back(line);
        });
        if (!ok) rows.clear(), rowLines.clear();
        if (lines) *lines = std::move(rowLines);
        return rows;
    }

    template <class Row>
    static std::vector<TableColumn> columnsOf(Row& row) {
        std::vector<TableColumn> columns;
        collectColumns([&](FieldVisitor& v) { row.fields(v); }, columns);
        return columns;
    }

    // A whole 32-bit integer in decimal with an optional minus sign, nothing around it.
    static bool parseInt(const std::string& text, int& value);

private:
    static void collectColumns(const std::function<void(FieldVisitor&)>& walk, std::vector<TableColumn>& columns);
    static bool readRows(const std::string& path, const std::string& shownName, const std::vector<TableColumn>& columns,
                         ContentProblems& problems, const std::function<void(FieldVisitor&, int line)>& addRow);
};

}  // namespace hm

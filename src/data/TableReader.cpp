/*
 * Turns a CSV file into typed rows without knowing the row type. A first walk over a prototype's
 * fields yields the column names and types; readRows checks the header and each record against
 * them, then calls addRow with a filler that walks a new row's fields in the same order. Faults
 * are gathered in problems as the checks go on, and the boolean result tells the caller whether
 * the rows delivered may be kept.
 */
#include "data/TableReader.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "data/CsvReader.h"

namespace hm {
namespace {

// Rows hold integers and texts only.
class ColumnCollector final : public FieldVisitor {
public:
    explicit ColumnCollector(std::vector<TableColumn>& columns) : columns_(columns) {}
    // Only the field's name and type are kept; the prototype's value is ignored.
    void visit(const char* name, int&) override { columns_.push_back({name, true}); }
    void visit(const char* name, std::string&) override { columns_.push_back({name, false}); }
    void visit(const char*, bool&) override { unsupported(); }
    void visit(const char*, float&) override { unsupported(); }
    void visit(const char*, double&) override { unsupported(); }
    void visit(const char*, DateTime&) override { unsupported(); }
    void visit(const char*, ObjectRefSlot&) override { unsupported(); }
    void visit(const char*, ListSlot&) override { unsupported(); }
    void visit(const char*, StructSlot&) override { unsupported(); }
    void visit(const char*, EnumSlot&) override { unsupported(); }

private:
    static void unsupported() { assert(false && "table rows hold only integers and texts"); }
    std::vector<TableColumn>& columns_;
};

// Fills one row from a record whose cells have already been checked.
class RowFiller final : public FieldWalker {
public:
    explicit RowFiller(const CsvRecord& record) : record_(record) {}
    // Cells are handed out by visit order, so fields must visit the same columns as the prototype
    // did. The result of parseInt can be dropped because readRows has already parsed this cell.
    void visit(const char*, int& value) override { TableReader::parseInt(record_.fields[next_++], value); }
    void visit(const char*, std::string& value) override { value = record_.fields[next_++]; }

private:
    const CsvRecord& record_;
    size_t next_ = 0;
};

// Columns count from 1: with columns id and name, 2 gives "column 2 (name)", while 3 gives plain
// "column 3".
std::string describeColumn(const std::vector<TableColumn>& columns, int column) {
    if (column >= 1 && size_t(column) <= columns.size())
        return "column " + std::to_string(column) + " (" + columns[column - 1].name + ")";
    return "column " + std::to_string(column);
}

// Meant for unequal counts only; both callers test that first.
std::string countFault(size_t cells, size_t columns) { return cells < columns ? "missing" : "one cell too many"; }

}  // namespace

bool TableReader::parseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') return false;
    int parsed = 0;
    auto [end, ec] = std::from_chars(first, last, parsed);
    // A partial match is refused: "12a" parses as 12 but stops before the a, and "2147483648"
    // fails as out of range. On failure value keeps what it had.
    if (ec != std::errc() || end != last) return false;
    value = parsed;
    return true;
}

void TableReader::collectColumns(const std::function<void(FieldVisitor&)>& walk, std::vector<TableColumn>& columns) {
    ColumnCollector collector(columns);
    walk(collector);
}

bool TableReader::readRows(const std::string& path, const std::string& shownName,
                           const std::vector<TableColumn>& columns, ContentProblems& problems,
                           const std::function<void(FieldVisitor&, int line)>& addRow) {
    std::vector<CsvRecord> records;
    CsvError error;
    if (!CsvReader::readFile(path, records, error)) {
        // The column is named only when the reader gives a positive one; otherwise the message
        // stands alone.
        std::string where = error.column > 0 ? describeColumn(columns, error.column) + ": " : "";
        problems.push_back({shownName, error.line, where + error.message});
        return false;
    }
    std::string expected;
    for (size_t c = 0; c < columns.size(); ++c) expected += (c ? "," : "") + columns[c].name;
    if (records.empty()) {
        problems.push_back({shownName, 1, "the header row is missing; expected " + expected});
        return false;
    }

    bool ok = true;
    const CsvRecord& header = records.front();
    if (header.fields.size() != columns.size()) {
        // The smaller count is the zero-based index of the first mismatch: 4 header cells against
        // 6 columns gives 4, reported as column 5 missing; 7 against 6 gives 6, reported as column
        // 7.
        const size_t first = std::min(header.fields.size(), columns.size());
        // A missing cell has no line of its own, so the record's line is used instead.
        const int line = first < header.fieldLines.size() ? header.fieldLines[first] : header.line;
        problems.push_back({shownName, line,
                            describeColumn(columns, int(first) + 1) + ": " + countFault(header.fields.size(), columns.size()) +
                                "; the header has " + std::to_string(header.fields.size()) + " columns, expected " +
                                std::to_string(columns.size()) + ": " + expected});
        return false;
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        if (header.fields[c] != columns[c].name) {
            problems.push_back({shownName, header.line,
                                describeColumn(columns, int(c) + 1) + ": the header says '" + header.fields[c] +
                                    "'; expected " + expected});
            ok = false;
        }
    }
    // All wrong header names are listed first, but rows are not checked under a bad header, since
    // their cells could not be matched to columns.
    if (!ok) return false;

    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != columns.size()) {
            // Name the first column that has no cell, or the first cell that has no column.
            const size_t first = std::min(record.fields.size(), columns.size());
            const int line = first < record.fieldLines.size() ? record.fieldLines[first] : record.line;
            problems.push_back({shownName, line,
                                describeColumn(columns, int(first) + 1) + ": " +
                                    countFault(record.fields.size(), columns.size()) + "; the row has " +
                                    std::to_string(record.fields.size()) + " cells, expected " +
                                    std::to_string(columns.size()) + ": " + expected});
            ok = false;
            // Skips only this record, so faults in later records are still listed.
            continue;
        }
        bool rowOk = true;
        // Every cell is checked before the row is filled, so two bad integers in one record give
        // two problems.
        for (size_t c = 0; c < columns.size(); ++c) {
            int value;
            if (columns[c].integer && !parseInt(record.fields[c], value)) {
                problems.push_back({shownName, record.fieldLines[c],
                                    describeColumn(columns, int(c) + 1) + ": '" + record.fields[c] +
                                        "' is not a whole number"});
                rowOk = false;
            }
        }
        if (!rowOk) {
            ok = false;
            continue;
        }
        // A new filler per record starts again at cell 0. Good rows are delivered even after a
        // faulty one; read discards them when the result is false.
        RowFiller filler(record);
        addRow(filler, record.line);
    }
    return ok;
}

}  // namespace hm

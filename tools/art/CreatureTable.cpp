/*
 * Reads the creature table and turns it into one entry per id, giving up at the first fault.
 * parseCsv cuts the text into records that remember their starting line; load then finds the
 * columns by name and checks each row against creatureSlot, which decides family, grade and index,
 * so rarity is the one value actually taken from the file. Entries are stored as rows pass, so
 * after a failed load the earlier rows may already be in place and at() should not be relied on.
 */
#include "CreatureTable.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace art {

// One pass of the outer loop reads a record and one pass of the inner loop a field, with `i` as
// the shared read position. On failure `rows` keeps the records finished before the bad one; on
// success `errorLine` and `error` are left untouched.
bool parseCsv(const std::string& text, std::vector<CsvRow>& rows, int& errorLine, std::string& error) {
    rows.clear();
    const size_t n = text.size();
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int line = 1;
    // A carriage return ends a line just when a line feed follows; a lone one stays in the field
    // as text. Callers must check k < n first.
    auto lineEndsAt = [&](size_t k) {
        return text[k] == '\n' || (text[k] == '\r' && k + 1 < n && text[k + 1] == '\n');
    };
    while (i < n) {
        CsvRow row;
        row.line = line;
        // Tells a line holding just "" (a record with one empty field) from an empty line, which
        // is dropped below.
        bool quotedAny = false;
        for (;;) {
            std::string field;
            if (i < n && text[i] == '"') {
                quotedAny = true;
                // An unclosed quote swallows the rest of the text, so the error names the line
                // where it opened rather than the last one.
                const int opened = line;
                for (++i;; ++i) {
                    if (i >= n) {
                        errorLine = opened;
                        error = "a quoted field is never closed";
                        return false;
                    }
                    if (text[i] == '"') {
                        // A doubled quote stands for one quote character: "a""b" is read as a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes belong to the field but still count, which keeps
                    // later line numbers right. Counting the line feed alone makes CRLF one line.
                    if (text[i] == '\n') ++line;
                    field += text[i];
                }
                if (i < n && text[i] != ',' && !lineEndsAt(i)) {
                    errorLine = line;
                    error = "text after the closing quote of a field";
                    return false;
                }
            } else {
                for (; i < n && text[i] != ',' && !lineEndsAt(i); ++i) {
                    if (text[i] == '"') {
                        errorLine = line;
                        error = "a quote inside a field that is not quoted";
                        return false;
                    }
                    field += text[i];
                }
            }
            row.fields.push_back(std::move(field));
            // A comma promises another field even at the end of the text, so `a,` gives two
            // fields, the second empty.
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < n) {
                // A carriage return can stop a field just as part of CRLF, so both characters are
                // skipped.
                i += text[i] == '\r' ? 2 : 1;
                ++line;
            }
            break;
        }
        // A line with nothing on it holds no record.
        if (quotedAny || row.fields.size() > 1 || !row.fields[0].empty()) rows.push_back(std::move(row));
    }
    return true;
}

namespace {

// Accepts the whole string or nothing: "12x" stops early, and blanks, a leading plus or an
// overflowing number fail too. `out` may already be changed when this returns false.
bool parseInt(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Compares with what familyCode gives, so the two directions cannot drift apart. The match is
// case-sensitive, and `f` keeps its value when nothing fits.
bool familyFromCode(const std::string& code, Family& f) {
    for (Family k : kFamilies) {
        if (familyCode(k) == code) {
            f = k;
            return true;
        }
    }
    return false;
}

bool gradeFromCode(const std::string& code, Grade& g) {
    if (code == "black") g = Grade::black;
    else if (code == "white") g = Grade::white;
    else if (code == "rare") g = Grade::rare;
    else return false;
    return true;
}

const char* gradeCode(Grade g) {
    switch (g) {
        case Grade::black: return "black";
        case Grade::white: return "white";
        case Grade::rare: return "rare";
    }
    return "";
}

}  // namespace

bool CreatureTable::load(const std::string& contentDir, std::string& error) {
    const std::string path = contentDir + "/tables/tentacles.csv";
    auto fail = [&](int line, const std::string& message) {
        error = line > 0 ? fmt::format("{}:{}: {}", path, line, message) : fmt::format("{}: {}", path, message);
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(0, "cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::vector<CsvRow> rows;
    int badLine = 0;
    std::string why;
    if (!parseCsv(buffer.str(), rows, badLine, why)) return fail(badLine, why);
    if (rows.empty()) return fail(1, "no header row");

    // Columns are found by name, so their order in the file does not matter here.
    const CsvRow& header = rows.front();
    auto column = [&](const char* name) {
        for (size_t k = 0; k < header.fields.size(); ++k)
            if (header.fields[k] == name) return static_cast<int>(k);
        return -1;
    };
    // A missing column gives -1 and must be caught by the loop below before any index is used. If
    // a name appears twice, the first column wins.
    const int colId = column("id"), colColor = column("color"), colType = column("type"), colRare = column("rare");
    for (auto [col, name] : {std::pair{colId, "id"}, {colColor, "color"}, {colType, "type"}, {colRare, "rare"}})
        if (col < 0) return fail(header.line, fmt::format("the header has no column \"{}\"", name));

    // Serves as the set of ids seen and as the source of line numbers for the messages; lines
    // count from 1, so 0 is free.
    std::array<int, kCount> lineOf{};  // 0: no row yet for that id
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        // Equal lengths make the column indexes valid for this row; a shorter row would be read
        // past its end.
        if (row.fields.size() != header.fields.size())
            return fail(row.line,
                        fmt::format("{} fields, the header has {}", row.fields.size(), header.fields.size()));
        int id = 0, rarity = 0;
        if (!parseInt(row.fields[colId], id))
            return fail(row.line, fmt::format("id \"{}\" is not a whole number", row.fields[colId]));
        // Must come before `lineOf` is indexed and before creatureSlot, which asserts this range.
        if (id < 1 || id > kCount)
            return fail(row.line, fmt::format("id {} is outside 1..{}, the ids with an icon", id, kCount));
        if (lineOf[id - 1] != 0)
            return fail(row.line, fmt::format("id {} again (first on line {})", id, lineOf[id - 1]));
        lineOf[id - 1] = row.line;

        // For id 12 the layout gives block (12 - 1) / 8 = 1, kusa, and index 3, white; the row has
        // to say the same.
        CreatureId c = creatureSlot(id);
        Family family{};
        Grade grade{};
        if (!familyFromCode(row.fields[colType], family))
            return fail(row.line, fmt::format("id {}: unknown type \"{}\"", id, row.fields[colType]));
        if (!gradeFromCode(row.fields[colColor], grade))
            return fail(row.line, fmt::format("id {}: unknown color \"{}\"", id, row.fields[colColor]));
        // Body plans and palettes follow the id layout; a row that moved an id elsewhere would get the
        // wrong picture.
        if (family != c.family)
            return fail(row.line, fmt::format("id {} is type \"{}\" but its icon is drawn as \"{}\"", id,
                                              row.fields[colType], familyCode(c.family)));
        if (grade != c.grade)
            return fail(row.line, fmt::format("id {} is color \"{}\" but its icon is drawn as \"{}\"", id,
                                              row.fields[colColor], gradeCode(c.grade)));
        if (!parseInt(row.fields[colRare], rarity) || rarity < 1 || rarity > 5)
            return fail(row.line,
                        fmt::format("id {}: rare \"{}\" is not a whole number from 1 to 5", id, row.fields[colRare]));
        c.rarity = rarity;
        creatures_[static_cast<size_t>(id - 1)] = c;
    }
    // Duplicates and foreign ids are already ruled out, so just gaps remain. If id 5 is missing,
    // the line of id 6 is reported, or that of the next id present. With a header alone, the last
    // row is the header itself.
    for (int id = 1; id <= kCount; ++id) {
        if (lineOf[id - 1] != 0) continue;
        // Point at the row the missing one would stand before, or the end of the table.
        for (int next = id + 1; next <= kCount; ++next)
            if (lineOf[next - 1] != 0)
                return fail(lineOf[next - 1], fmt::format("no row for id {} (each of 1..{} needs one)", id, kCount));
        return fail(rows.back().line,
                    fmt::format("no row for id {} (each of 1..{} needs one; the table ends here)", id, kCount));
    }
    return true;
}

}  // namespace art

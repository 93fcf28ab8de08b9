#include "data/ContentCheck.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "data/Sprits.h"
#include "data/Storys.h"
#include "data/TableReader.h"
#include "data/UI.h"
#include "data/chaptermaps.h"
#include "data/memos.h"
#include "data/storylines.h"
#include "data/translations.h"
#include "data/tentacles.h"
#include "data/tutorial.h"
#include "data/woods.h"
#include "platform/core/ContentFolder.h"

namespace hm {
namespace {

// What the data model means; the tables' README gives the same figures.
constexpr int kMostTreeLevels = 100;
// Limits spirit and memory ids; story ids may go one higher, to 1001, because of the extra price
// row.
constexpr int kMostSpirits = 1000;
// Has to stay equal to the constant named beside it, or the check would accept a seed count the
// tree cannot hold, or refuse one it can.
constexpr int kMostSeedsOut = 100;  // shokuManager::kMostSeedsOut
// Comes to 31,622,400 seconds, which fits an int with room to spare.
constexpr int kMostGrowSeconds = 366 * 24 * 3600;


// A table read with the line of each row kept, so later checks can point at the row.
template <class Row>
struct Loaded {
    // rows and lines run in parallel: lines[i] is the file line of rows[i]. Reordering or removing
    // rows alone would make problems point at the wrong line.
    std::string file;
    std::vector<Row> rows;
    std::vector<int> lines;
    // True when loading added no problem. It says nothing about the content, which the checks
    // below judge.
    bool ok = false;
};

template <class Row>
Loaded<Row> load(const ContentFolder& folder, const char* relative, ContentProblems& problems) {
    Loaded<Row> table;
    table.file = folder.resolve(relative);
    // The list is shared by all tables, so success is measured by growth and not by emptiness: if
    // earlier tables left 2 problems, this one is ok when there are still 2 after reading.
    size_t before = problems.size();
    table.rows = TableReader::read<Row>(table.file, table.file, problems, &table.lines);
    table.ok = problems.size() == before;
    return table;
}

// Ids must run 1, 2, ... with no gap and no repeat; returns the highest id when they do, else 0.
// Ids run 1 to `most`: past that an id means nothing the game holds, and a gap up to it would be one
// problem per missing id.
template <class Row, class Key>
int checkRun(const Loaded<Row>& table, Key key, const char* what, int most, ContentProblems& problems) {
    // Sorted by id, so the last key is the highest id. The stored line is that of the first row
    // with the id, which is what a repeat is reported against.
    std::map<int, int> seen;  // id -> line
    bool ok = true;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        int id = key(table.rows[i]);
        int line = table.lines[i];
        if (id < 1) {
            problems.push_back({table.file, line, fmt::format("{} {} is below 1", what, id)});
            ok = false;
        } else if (id > most) {
            problems.push_back({table.file, line, fmt::format("{} {} is above {}, the most there may be", what, id, most)});
            ok = false;
        } else if (auto it = seen.find(id); it != seen.end()) {
            problems.push_back({table.file, line, fmt::format("{} {} already stands on line {}", what, id, it->second)});
            ok = false;
        } else {
            // Reached just by ids within 1 to most that are new. This keeps the highest id at or
            // below most, which bounds the gap search below.
            seen[id] = line;
        }
    }
    // The lookup of the last key below needs at least one entry, so this return has to come first.
    if (seen.empty()) {
        problems.push_back({table.file, 0, fmt::format("the table has no rows; it needs {} 1 upward", what)});
        return 0;
    }
    int highest = seen.rbegin()->first;
    // Rows may stand in any order. With ids 1, 2 and 4 the highest is 4, id 3 is reported, and the
    // result is 0.
    for (int id = 1; id <= highest; ++id) {
        if (!seen.count(id)) {
            problems.push_back({table.file, 0, fmt::format("{} {} has no row (the table goes up to {})", what, id, highest)});
            ok = false;
        }
    }
    // The 0 tells the caller not to build further comparisons on this table's range.
    return ok ? highest : 0;
}

// Serves the UI and tutorial tables, whose rows carry all three languages themselves. Ids must be
// unique here but need not be consecutive.
template <class Row>
void checkTexts(const Loaded<Row>& table, ContentProblems& problems) {
    if (table.rows.empty()) problems.push_back({table.file, 0, "the table has no rows"});
    std::map<int, int> seen;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const Row& row = table.rows[i];
        int line = table.lines[i];
        // emplace leaves an existing entry alone, so a third row with the same id is still
        // reported against the first one.
        if (auto [it, fresh] = seen.emplace(row.Id(), line); !fresh)
            problems.push_back({table.file, line, fmt::format("text id {} already stands on line {}", row.Id(), it->second)});
        // Pairs each column's name with a pointer to its text, so one loop can test the three
        // languages without copying them.
        const std::pair<const char*, const std::string*> cells[] = {{"ja", &row.Ja()}, {"zh", &row.Zh()}, {"en", &row.En()}};
        for (auto& [column, text] : cells)
            if (text->empty()) problems.push_back({table.file, line, fmt::format("text id {} has no {} text", row.Id(), column)});
    }
}

// A creature's id fixes its family and colour, so both cells are compared with what creatureSlot
// gives for the id.
void checkTentacles(const Loaded<tentaclesData>& table, ContentProblems& problems) {
    std::map<int, int> seen;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const tentaclesData& row = table.rows[i];
        int line = table.lines[i];
        CreatureSlot slot = creatureSlot(row.Id());
        // An empty type marks an id outside the layout. The row is skipped before it is recorded,
        // as there is no family or colour to compare it with.
        if (!*slot.type) {
            problems.push_back({table.file, line, fmt::format("creature id {} is outside 1 to 48", row.Id())});
            continue;
        }
        if (auto [it, fresh] = seen.emplace(row.Id(), line); !fresh)
            problems.push_back({table.file, line, fmt::format("creature id {} already stands on line {}", row.Id(), it->second)});
        // For example, id 20 must read "uroko" and "white". Type and colour are tested apart, so a
        // row wrong in both gives two problems.
        if (row.Type() != slot.type)
            problems.push_back({table.file, line,
                                fmt::format("creature {} has type '{}'; its id belongs to '{}'", row.Id(), row.Type(), slot.type)});
        if (row.Color() != slot.color)
            problems.push_back({table.file, line,
                                fmt::format("creature {} has color '{}'; its id belongs to '{}'", row.Id(), row.Color(), slot.color)});
        if (row.Rare() < 1 || row.Rare() > 5)
            problems.push_back({table.file, line, fmt::format("creature {} has rare {}; rarity runs 1 to 5", row.Id(), row.Rare())});
        if (row.Name().empty()) problems.push_back({table.file, line, fmt::format("creature {} has no name", row.Id())});
    }
    // Catches ids that no row carried; the rows above can show just wrong or repeated ones. The 48
    // must match the limit in creatureSlot.
    for (int id = 1; id <= 48; ++id)
        if (!seen.count(id)) problems.push_back({table.file, 0, fmt::format("creature id {} has no row", id)});
}

void checkWoods(const Loaded<woodsData>& table, ContentProblems& problems) {
    // The result is not needed: the row checks below look at one level at a time and hold even
    // when the run of levels is broken.
    checkRun(table, [](const woodsData& r) { return r.Level(); }, "level", kMostTreeLevels, problems);
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const woodsData& row = table.rows[i];
        int line = table.lines[i];
        if (row.Respawntime() < 1)
            problems.push_back({table.file, line,
                                fmt::format("level {} has respawntime {}; seeds need at least 1 second between drops",
                                            row.Level(), row.Respawntime())});
        // Equal bounds pass and mean a fixed time. Together with the test for a negative
        // timeunder, this also rules out a negative timeupper.
        if (row.Timeunder() > row.Timeupper())
            problems.push_back({table.file, line,
                                fmt::format("level {} has timeunder {} above timeupper {}", row.Level(), row.Timeunder(),
                                            row.Timeupper())});
        if (row.Timeunder() < 0)
            problems.push_back({table.file, line, fmt::format("level {} has a negative timeunder", row.Level())});
        if (row.Shokusyu() < 1)
            problems.push_back({table.file, line, fmt::format("level {} lets no seed out (shokusyu {})", row.Level(), row.Shokusyu())});
        if (row.Shokusyu() > kMostSeedsOut)
            problems.push_back({table.file, line, fmt::format("level {} lets {} seeds out; a tree holds at most {}",
                                                              row.Level(), row.Shokusyu(), kMostSeedsOut)});
        // Both times share one test and one message, so a row with both too long yields a single
        // problem.
        if (row.Timeupper() > kMostGrowSeconds || row.Respawntime() > kMostGrowSeconds)
            problems.push_back({table.file, line, fmt::format("level {}: grow and drop times run to {} seconds (a year) at most",
                                                              row.Level(), kMostGrowSeconds)});
    }
}

void checkStories(const Loaded<SpritsData>& sprits, const Loaded<StorysData>& storys, const Loaded<memosData>& memos,
                  ContentProblems& problems) {
    // All three runs are checked before the return below, so a fault in one table does not hide
    // those in the others. The highest ids they return are the ranges compared afterwards.
    int spirits = checkRun(sprits, [](const SpritsData& r) { return r.Id(); }, "spirit id", kMostSpirits, problems);
    int stories = checkRun(storys, [](const StorysData& r) { return r.Id(); }, "story id", kMostSpirits + 1, problems);
    int memories = checkRun(memos, [](const memosData& r) { return r.Id(); }, "memory id", kMostSpirits, problems);
    // A 0 means that ids are missing, repeated or out of range. Comparing such ranges would add
    // misleading follow-up problems.
    if (!spirits || !stories || !memories) return;

    // After the n-th purchase the next price is read from story n + 1, so the last spirit needs one
    // story row beyond it.
    if (stories < spirits + 1)
        problems.push_back({storys.file, 0,
                            fmt::format("{} spirits can be bought, so story ids must run to {} (the price after the "
                                        "last purchase); they stop at {}",
                                        spirits, spirits + 1, stories)});
    // The memory ids have no gaps at this point, so comparing with the highest is enough: with 12
    // spirits and 10 memories, ids 11 and 12 are reported.
    for (int id = 1; id <= spirits; ++id)
        if (id > memories)
            problems.push_back({memos.file, 0, fmt::format("story {} has no memory row", id)});
    for (size_t i = 0; i < memos.rows.size(); ++i)
        if (memos.rows[i].Id() > stories)
            problems.push_back({memos.file, memos.lines[i], fmt::format("memory {} has no story row", memos.rows[i].Id())});
    for (size_t i = 0; i < storys.rows.size(); ++i) {
        const StorysData& row = storys.rows[i];
        if (row.Id() > spirits) continue;  // the row after the last spirit carries only its price
        // Spirit ids run unbroken from 1, so a range test proves that the named spirit has a row.
        if (row.Icon() < 1 || row.Icon() > spirits)
            problems.push_back({storys.file, storys.lines[i],
                                fmt::format("story {} names spirit {}, which has no row", row.Id(), row.Icon())});
        if (row.Spritprice() < 0)
            problems.push_back({storys.file, storys.lines[i], fmt::format("story {} has a negative spritprice", row.Id())});
    }
}

// The Japanese text cells the translation tables must cover: table, row, column -> the cell.
using TextCells = std::map<std::tuple<std::string, int, std::string>, std::string>;

// The Japanese text columns of each table that the translation tables give in their languages (codes
// such as a creature's family are not texts).
template <class Row>
void textCellsOf(const Loaded<Row>& table, const char* stem, std::initializer_list<const char*> textColumns,
                 TextCells& cells, std::set<std::string>& columns) {
    // Columns are noted even when no row has text in them. checkTranslations can then tell a
    // column that does not exist from a cell that is empty.
    for (const char* column : textColumns) columns.insert(std::string(stem) + "." + column);
    for (const Row& row : table.rows) {
        // The row's cells by their header names.
        struct Cells {
            // Filled by the row's own fields method, which calls this object once per column. It
            // is created anew for each row, so no text carries over from the row before.
            std::map<std::string, std::string> found;
            void operator()(const char* name, std::string& value, const char* = nullptr) { found[name] = value; }
            // Number columns hold nothing to translate, but fields passes them too, so the call
            // needs an overload that accepts an int.
            void operator()(const char*, int&, const char* = nullptr) {}
        } read;
        // The visitor takes its values by non-const reference, while the row is const, so a copy
        // is visited.
        Row copy = row;
        copy.fields(read);
        // Looking up a name the row did not pass gives an empty text, so it adds no cell. Empty
        // cells are left out as well, which means no translation is demanded for them.
        for (const char* column : textColumns)
            if (const std::string& text = read.found[column]; !text.empty()) cells[{stem, row.Id(), column}] = text;
    }
}

void checkTranslations(const Loaded<translationsData>& table, const TextCells& cells,
                       const std::set<std::string>& columns, ContentProblems& problems) {
    // Belongs to one call, hence to one language; the same cell may stand in both language tables.
    std::map<std::tuple<std::string, int, std::string>, int> seen;  // -> line
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const translationsData& row = table.rows[i];
        const int line = table.lines[i];
        const auto key = std::make_tuple(row.Table(), row.Row(), row.Column());
        const std::string what = fmt::format("{} row {} column {}", row.Table(), row.Row(), row.Column());
        // Uses the "table.column" form that textCellsOf stored, such as "tentacles.name". An
        // unknown column is reported here and the row skipped, so it does not also count as a
        // missing cell.
        if (!columns.count(row.Table() + "." + row.Column())) {
            problems.push_back({table.file, line,
                                fmt::format("{}: no such text column (tables tentacles, Sprits, Storys, memos and "
                                            "their text columns)", what)});
            continue;
        }
        if (!cells.count(key)) {
            problems.push_back({table.file, line, fmt::format("{}: the table has no such row or the cell is empty", what)});
            continue;
        }
        // The key is recorded before the text is tested. A row with an empty text thus gives "has
        // no text" but not a second problem for a missing translation.
        if (auto [it, fresh] = seen.emplace(key, line); !fresh)
            problems.push_back({table.file, line, fmt::format("{} already stands on line {}", what, it->second)});
        if (row.Text().empty()) problems.push_back({table.file, line, fmt::format("{} has no text", what)});
    }
    // The reverse direction: the loop above starts from the translations, this one from the
    // Japanese cells. The Japanese text is quoted so that the reader knows what to translate.
    for (const auto& [key, japanese] : cells)
        if (!seen.count(key))
            problems.push_back({table.file, 0, fmt::format("{} row {} column {} has no translation (\"{}\")",
                                                           std::get<0>(key), std::get<1>(key), std::get<2>(key), japanese)});
}

// Every chapter a spirit opens has its lines, numbered 1 upward, each in the three languages, and each
// speaker names the keeper, a spirit or a creature that exists.
void checkStoryLines(const Loaded<storylinesData>& table, int spirits, ContentProblems& problems) {
    // The inner map is sorted by line number, so its last key tells how far a chapter goes.
    std::map<int, std::map<int, int>> linesOf;  // chapter -> line -> file line
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const storylinesData& row = table.rows[i];
        const int line = table.lines[i];
        // Skipped rows never enter linesOf, and their texts and speaker are not looked at.
        if (row.Chapter() < 1 || row.Chapter() > spirits) {
            problems.push_back({table.file, line, fmt::format("chapter {} has no spirit to open it (chapters run 1 to {})",
                                                              row.Chapter(), spirits)});
            continue;
        }
        // A line number below 1 is not recorded, so it cannot fill a gap, but the row's texts and
        // speaker are still checked.
        if (row.Line() < 1) problems.push_back({table.file, line, fmt::format("chapter {} line {} is below 1", row.Chapter(), row.Line())});
        else if (auto [it, fresh] = linesOf[row.Chapter()].emplace(row.Line(), line); !fresh)
            problems.push_back({table.file, line, fmt::format("chapter {} line {} already stands on line {}", row.Chapter(),
                                                              row.Line(), it->second)});
        const std::pair<const char*, const std::string*> cells[] = {{"ja", &row.Ja()}, {"zh", &row.Zh()}, {"en", &row.En()}};
        for (auto& [column, text] : cells)
            if (text->empty())
                problems.push_back({table.file, line, fmt::format("chapter {} line {} has no {} text", row.Chapter(), row.Line(), column)});
        const std::string& speaker = row.Speaker();
        int id = 0;
        // The prefix is cut off, six characters for "sprit:" and five for "item:", and id is used
        // only after the rest parsed as a number. "item:48" passes, while "item:49" fails because
        // creatureSlot gives it an empty type.
        const bool known = speaker.empty() || speaker == "keeper" ||
                           (speaker.starts_with("sprit:") && TableReader::parseInt(speaker.substr(6), id) && id >= 1 && id <= spirits) ||
                           (speaker.starts_with("item:") && TableReader::parseInt(speaker.substr(5), id) && *creatureSlot(id).type);
        if (!known)
            problems.push_back({table.file, line,
                                fmt::format("chapter {} line {}: speaker '{}' is none of empty, keeper, sprit:1..{} or item:1..48",
                                            row.Chapter(), row.Line(), speaker, spirits)});
    }
    for (int chapter = 1; chapter <= spirits; ++chapter) {
        // Indexing creates an empty map for a chapter without rows, so the emptiness test works
        // without a separate lookup.
        const auto& lines = linesOf[chapter];
        if (lines.empty()) {
            problems.push_back({table.file, 0, fmt::format("chapter {} has no lines", chapter)});
            continue;
        }
        for (int n = 1; n <= lines.rbegin()->first; ++n)
            if (!lines.count(n))
                problems.push_back({table.file, 0, fmt::format("chapter {} has no line {} (its lines go up to {})", chapter, n,
                                                               lines.rbegin()->first)});
    }
}

void checkChapterMaps(const Loaded<chaptermapsData>& table, int spirits, ContentProblems& problems) {
    checkRun(table, [](const chaptermapsData& r) { return r.Chapter(); }, "chapter", spirits, problems);
    // checkRun finds gaps and chapters above the limit, but a table that merely stops early has
    // neither: with 12 spirits, rows 1 to 10 pass there and are caught here. An empty table was
    // already reported by checkRun.
    if (!table.rows.empty() && table.rows.size() < size_t(spirits))
        problems.push_back({table.file, 0, fmt::format("{} chapters can be opened; the map values stop at {}", spirits,
                                                       table.rows.size())});
}

}  // namespace

CreatureSlot creatureSlot(int id) {
    static constexpr const char* families[] = {"mushi", "kusa", "uroko", "niku", "umi", "aku"};
    // Callers detect a bad id by the empty type, so this has to return the default texts and not a
    // family.
    if (id < 1 || id > 48) return {};
    // Counting from 0 makes the blocks of eight come out right. Id 20 gives 19 % 8 = 3, white, and
    // 19 / 8 = 2, "uroko"; id 8 gives 7, rare, and still family 0, "mushi".
    int inBlock = (id - 1) % 8;
    const char* color = inBlock < 3 ? "black" : inBlock < 6 ? "white" : "rare";
    return {families[(id - 1) / 8], color};
}

ContentProblems checkTables(const std::string& contentDir) {
    ContentFolder folder(contentDir);
    ContentProblems problems;
    // The row type and the index must name the same table, so a change to the order of kTableFiles
    // has to be made here too.
    auto ui = load<UIData>(folder, kTableFiles[0], problems);
    auto tutorialTable = load<tutorialData>(folder, kTableFiles[1], problems);
    auto creatures = load<tentaclesData>(folder, kTableFiles[2], problems);
    auto spirits = load<SpritsData>(folder, kTableFiles[3], problems);
    auto stories = load<StorysData>(folder, kTableFiles[4], problems);
    auto memories = load<memosData>(folder, kTableFiles[5], problems);
    auto levels = load<woodsData>(folder, kTableFiles[6], problems);
    auto lines = load<storylinesData>(folder, kTableFiles[7], problems);
    auto maps = load<chaptermapsData>(folder, kTableFiles[8], problems);
    auto zh = load<translationsData>(folder, kTableFiles[9], problems);
    auto en = load<translationsData>(folder, kTableFiles[10], problems);

    // Each check waits for a clean load; rows from a table that failed to read would bring
    // problems that merely follow from the first.
    if (ui.ok) checkTexts(ui, problems);
    if (tutorialTable.ok) checkTexts(tutorialTable, problems);
    if (creatures.ok) checkTentacles(creatures, problems);
    if (spirits.ok && stories.ok && memories.ok) checkStories(spirits, stories, memories, problems);
    if (levels.ok) checkWoods(levels, problems);
    // The chapters' lines and maps, and the translations, are checked against the tables they name.
    if (spirits.ok) {
        // The row count stands for the highest spirit id; the two are equal when the ids run from
        // 1 without gap or repeat.
        const int count = int(spirits.rows.size());
        if (lines.ok) checkStoryLines(lines, count, problems);
        if (maps.ok) checkChapterMaps(maps, count, problems);
    }
    // All four tables are needed together: if one were left out, correct translations of its texts
    // would be reported as naming no such column.
    if (creatures.ok && spirits.ok && stories.ok && memories.ok) {
        TextCells cells;
        std::set<std::string> columns;
        // These names must match the ones the row's fields method passes, letter for letter. A
        // name that differs would find no text, and its translations would be reported as having
        // no cell.
        textCellsOf(creatures, "tentacles", {"name", "information", "folver"}, cells, columns);
        textCellsOf(spirits, "Sprits", {"name", "information", "flavor", "character"}, cells, columns);
        textCellsOf(stories, "Storys", {"name", "map1", "map2"}, cells, columns);
        textCellsOf(memories, "memos", {"name", "memory", "day", "flavor"}, cells, columns);
        // The languages are independent, so a fault in loading one does not stop the check of the
        // other.
        for (auto* table : {&zh, &en})
            if (table->ok) checkTranslations(*table, cells, columns, problems);
    }
    return problems;
}

}  // namespace hm

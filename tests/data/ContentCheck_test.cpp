/*
 * Runs checkTables over the shipped content folder, which must give no problems, and then over
 * temporary copies that each have one line changed or one file removed. For every copy the test
 * looks for the exact message, with path and line number, in the joined problem texts. The copies
 * are made from the real tables, so the line numbers and row prefixes in the cases depend on how
 * the shipped rows are laid out. Inserting or reordering rows there can mean updating the cases
 * here.
 */
#include "data/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/TempDir.h"

namespace hm {
namespace {

const std::string kShipped = std::string(HOLLOWMERE_SOURCE_DIR) + "/content";

// Joins the problems into one string, one per line, which serves both as the text to search and as
// the failure output.
std::string texts(const ContentProblems& problems) {
    std::string all;
    for (auto& p : problems) all += p.text() + "\n";
    return all;
}

TEST(ContentCheck, TheShippedTablesAreSound) {
    ContentProblems problems = checkTables(kShipped);
    EXPECT_TRUE(problems.empty()) << texts(problems);
}

TEST(ContentCheck, CreatureSlotsFollowTheIdBlocks) {
    struct Case {
        int id;
        std::string type, color;
    };
    // Ids run in blocks of eight per family, and the position inside the block gives the colour.
    // Id 30 is 3 * 8 + 6, the sixth of the fourth block, hence niku and white. The cases touch
    // both ends of each colour run: positions 1 and 3 are black, 4 and 6 white, 7 and 8 rare. Ids
    // 0 and 49 lie just outside the range and give two empty strings.
    const Case cases[] = {{1, "mushi", "black"}, {3, "mushi", "black"}, {4, "mushi", "white"}, {7, "mushi", "rare"},
                          {9, "kusa", "black"},  {24, "uroko", "rare"}, {25, "niku", "black"}, {30, "niku", "white"},
                          {40, "umi", "rare"},   {48, "aku", "rare"},   {0, "", ""},           {49, "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(creatureSlot(c.id).type, c.type) << c.id;
        EXPECT_EQ(creatureSlot(c.id).color, c.color) << c.id;
    }
}

// A copy of the shipped tables with one line of one file changed.
struct BrokenCopy {
    test::TempDir dir;
    BrokenCopy() {
        for (const char* file : kTableFiles) {
            // copy_file does not create folders, so the parent must exist first. Creating one that
            // is already there is no error, which matters because several tables share a folder.
            std::filesystem::create_directories((dir.path / file).parent_path());
            std::filesystem::copy_file(kShipped + "/" + file, dir.path / file);
        }
    }
    // The line (from 1) of the file that starts with `prefix`; 0 when none does.
    int lineStarting(const char* file, const std::string& prefix) const {
        std::ifstream in(path(file));
        int n = 0;
        // The comma operator counts the line before testing it, so a match on the very first line
        // gives 1 and 0 stays free to mean no match.
        for (std::string l; std::getline(in, l);)
            if (++n, l.starts_with(prefix)) return n;
        return 0;
    }
    std::string path(const char* file) const { return (dir.path / file).string(); }
    // Replaces line `line` (from 1) of the file; an empty text removes the line.
    void setLine(const char* file, int line, const std::string& text, bool remove = false) {
        std::ifstream in(path(file));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // Stops before the indexing below when the file is shorter than the case assumes. Only the
        // upper end is checked, so callers must pass a line of at least 1.
        ASSERT_LE(size_t(line), lines.size());
        // The flag alone decides on removal. An empty text with remove false leaves a blank line
        // in place.
        if (remove)
            lines.erase(lines.begin() + (line - 1));
        else
            lines[line - 1] = text;
        // Opening for output truncates the file, so this must come after all its lines have been
        // read into memory.
        std::ofstream out(path(file));
        for (auto& l : lines) out << l << "\n";
    }
    void append(const char* file, const std::string& text) { std::ofstream(path(file), std::ios::app) << text << "\n"; }
};

TEST(ContentCheck, ABadCellIsReportedWithItsFileAndLine) {
    struct Case {
        const char* name;
        const char* file;
        int line;
        std::string text;  // the new line; empty with remove
        bool remove;
        std::string expected;  // relative to the copy: "tables/x.csv:N: message"
    };
    const Case cases[] = {
        {"rarity out of range", "tables/tentacles.csv", 6, "5,white,mushi,6,ハネシロ,info,flavour", false,
         "tables/tentacles.csv:6: creature 5 has rare 6; rarity runs 1 to 5"},
        {"family against the id layout", "tables/tentacles.csv", 10, "9,black,mushi,1,クロツタ,info,flavour", false,
         "tables/tentacles.csv:10: creature 9 has type 'mushi'; its id belongs to 'kusa'"},
        {"colour against the id layout", "tables/tentacles.csv", 8, "7,white,mushi,3,ホタルゴケムシ,info,flavour", false,
         "tables/tentacles.csv:8: creature 7 has color 'white'; its id belongs to 'rare'"},
        {"a missing creature", "tables/tentacles.csv", 49, "", true, "tables/tentacles.csv: creature id 48 has no row"},
        {"a repeated creature", "tables/tentacles.csv", 3, "1,black,mushi,1,x,y,z", false,
         "tables/tentacles.csv:3: creature id 1 already stands on line 2"},
        {"not a number", "tables/tentacles.csv", 4, "3,black,mushi,two,ツノクロムシ,info,flavour", false,
         "tables/tentacles.csv:4: column 4 (rare): 'two' is not a whole number"},
        {"a tree level missing", "tables/woods.csv", 4, "", true,
         "tables/woods.csv: level 3 has no row (the table goes up to 10)"},
        {"drop interval zero", "tables/woods.csv", 3, "2,60,1,2,4,60,180,0,0", false,
         "tables/woods.csv:3: level 2 has respawntime 0; seeds need at least 1 second between drops"},
        {"grow bounds crossed", "tables/woods.csv", 5, "4,240,2,4,6,700,600,1,120", false,
         "tables/woods.csv:5: level 4 has timeunder 700 above timeupper 600"},
        {"no row after the last spirit", "tables/Storys.csv", 32, "", true,
         "tables/Storys.csv: 30 spirits can be bought, so story ids must run to 31 (the price after the last "
         "purchase); they stop at 30"},
        {"a memory missing", "tables/memos.csv", 31, "", true, "tables/memos.csv: story 30 has no memory row"},
        {"a story naming no spirit", "tables/Storys.csv", 3, "2,40,風の便り,北の葦原,風,40", false,
         "tables/Storys.csv:3: story 2 names spirit 40, which has no row"},
        {"an empty Chinese text", "tables/UI.csv", 2, "1,霊樹レベル,,Tree Level,main", false,
         "tables/UI.csv:2: text id 1 has no zh text"},
        {"an empty English tutorial line", "tables/tutorial.csv", 3, "2,霊樹は,灵树,,first run", false,
         "tables/tutorial.csv:3: text id 2 has no en text"},
        {"an unterminated quote", "tables/Sprits.csv", 2, "1,トモシビ,\"open,flavour,kind", false,
         "tables/Sprits.csv:2: column 3 (information): the quoted field is never closed"},
        {"a wrong header", "tables/memos.csv", 1, "id,icon,name,memory,date,flavor", false,
         "tables/memos.csv:1: column 5 (day): the header says 'date'; expected id,icon,name,memory,day,flavor"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the change of one from showing up in the next.
        BrokenCopy copy;
        copy.setLine(c.file, c.line, c.text, c.remove);
        ContentProblems problems = checkTables(copy.dir.path.string());
        std::string all = texts(problems);
        // Each expected text begins with the table's relative path, so joining it to the folder
        // with the path operator gives the full message. This is a substring search, so other
        // problems caused by the same edit don't fail the case. Overwriting creature 2 with a
        // second creature 1, for example, also leaves id 2 without a row.
        EXPECT_NE(all.find((copy.dir.path / c.expected).string()), std::string::npos)
            << c.name << ": expected\n  " << c.expected << "\ngot\n" << all;
    }
}

// The translation tables, the chapters' lines and their map values: a text missing, one that names a
// row, column or table there is not, an empty cell, a speaker nobody is, a gap in a chapter.
TEST(ContentCheck, TheLanguageAndStoryTablesAreRefusedWhereTheyMissOrNameNothing) {
    struct Case {
        const char* name;
        const char* file;
        std::string startsWith;  // the line changed
        std::string text;
        bool remove;
        std::string expected;  // "tables/x.csv:LINE: message", LINE as "@" for the changed line's
    };
    const char* zh = "tables/translations/zh.csv";
    const char* en = "tables/translations/en.csv";
    // Rows are found by prefix here and not by number. The comma that ends each prefix matters:
    // "tentacles,1,name," can't match row 10, and "7," can't match chapter 70. The cases that
    // remove a line carry no "@", since their message names only the file.
    const Case cases[] = {
        {"a text with no translation", zh, "tentacles,1,name,", "", true,
         "tables/translations/zh.csv: tentacles row 1 column name has no translation"},
        {"a row the table does not have", en, "tentacles,1,name,", "tentacles,49,name,Nobody", false,
         "tables/translations/en.csv:@: tentacles row 49 column name: the table has no such row or the cell is empty"},
        {"a column that is no text", zh, "Sprits,2,name,", "Sprits,2,type,x", false,
         "tables/translations/zh.csv:@: Sprits row 2 column type: no such text column"},
        {"a table there is not", en, "memos,3,name,", "woods,3,name,x", false,
         "tables/translations/en.csv:@: woods row 3 column name: no such text column"},
        {"an empty cell", en, "Storys,4,map1,", "Storys,4,map1,", false,
         "tables/translations/en.csv:@: Storys row 4 column map1 has no text"},
        {"a chapter with no spirit", "tables/storylines.csv", "2,1,", "31,1,,あ,啊,Ah", false,
         "tables/storylines.csv:@: chapter 31 has no spirit to open it (chapters run 1 to 30)"},
        {"a speaker nobody is", "tables/storylines.csv", "3,1,", "3,1,sprit:99,あ,啊,Ah", false,
         "tables/storylines.csv:@: chapter 3 line 1: speaker 'sprit:99' is none of empty, keeper, sprit:1..30 or item:1..48"},
        {"a line with no English", "tables/storylines.csv", "5,2,", "5,2,,あ,啊,", false,
         "tables/storylines.csv:@: chapter 5 line 2 has no en text"},
        {"a gap in a chapter", "tables/storylines.csv", "6,1,", "", true, "tables/storylines.csv: chapter 6 has no line 1"},
        {"a chapter with no map values", "tables/chaptermaps.csv", "7,", "", true,
         "tables/chaptermaps.csv: chapter 7 has no row"},
    };
    for (const Case& c : cases) {
        BrokenCopy copy;
        const int line = copy.lineStarting(c.file, c.startsWith);
        // Refuses 0, which means no match, and 1, which is the header. Going on with 0 would make
        // setLine index before the start of its lines.
        ASSERT_GT(line, 1) << c.name << ": no line starts with " << c.startsWith;
        copy.setLine(c.file, line, c.text, c.remove);
        std::string expected = c.expected;
        // The line number is known only after the search, so it is put into a copy of the expected
        // text here. Texts without the mark stay as they are.
        if (size_t at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, std::to_string(line));
        const std::string all = texts(checkTables(copy.dir.path.string()));
        EXPECT_NE(all.find((copy.dir.path / expected).string()), std::string::npos)
            << c.name << ": expected\n  " << expected << "\ngot\n" << all;
    }
}

TEST(ContentCheck, AMissingTableIsNamed) {
    BrokenCopy copy;
    std::filesystem::remove(copy.path("tables/woods.csv"));
    ContentProblems problems = checkTables(copy.dir.path.string());
    // Exactly one problem is expected, so a file that can't be opened must not also be reported as
    // a series of missing levels. The assertion also protects the indexing below.
    ASSERT_EQ(problems.size(), 1u) << texts(problems);
    EXPECT_EQ(problems[0].text(), copy.path("tables/woods.csv") + ": the file cannot be opened");
}

}  // namespace
}  // namespace hm

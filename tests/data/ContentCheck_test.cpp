#include "data/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/TempDir.h"

namespace hm {
namespace {

const std::string kShipped = std::string(HOLLOWMERE_SOURCE_DIR) + "/content";

// Puts each problem on its own line, both for readable failure output and so that a case can
// search the whole report with one find.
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
    // The cases fit blocks of eight ids to a family, split into three black, three white and two
    // rare. Id 30 is the sixth of the block starting at 25, so it is white; 40 is the eighth of
    // its block, so it is rare. Ids 0 and 49 lie just outside the layout and get empty strings.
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
        // copy_file does not create parent folders, and the table names already begin with
        // "tables/", so this folder has to exist before the loop.
        std::filesystem::create_directories(dir.path / "tables");
        for (const char* file : kTableFiles) std::filesystem::copy_file(kShipped + "/" + file, dir.path / file);
    }
    std::string path(const char* file) const { return (dir.path / file).string(); }
    // Replaces line `line` (from 1) of the file; an empty text removes the line.
    void setLine(const char* file, int line, const std::string& text, bool remove = false) {
        // The whole file is read before the output stream below opens it, because opening for
        // writing truncates it.
        std::ifstream in(path(file));
        std::vector<std::string> lines;
        // Counts physical lines, not CSV records, so a quoted cell with a line break would take up
        // more than one.
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // Keeps the index within the vector. A failure leaves this function alone, so the file
        // stays unchanged and the caller's search for the message fails as well.
        ASSERT_LE(size_t(line), lines.size());
        if (remove)
            lines.erase(lines.begin() + (line - 1));
        else
            lines[line - 1] = text;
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
        // A new copy for each case keeps one case's damage out of the next.
        BrokenCopy copy;
        copy.setLine(c.file, c.line, c.text, c.remove);
        ContentProblems problems = checkTables(copy.dir.path.string());
        std::string all = texts(problems);
        EXPECT_NE(all.find((copy.dir.path / c.expected).string()), std::string::npos)
            << c.name << ": expected\n  " << c.expected << "\ngot\n" << all;
    }
}

TEST(ContentCheck, AMissingTableIsNamed) {
    BrokenCopy copy;
    std::filesystem::remove(copy.path("tables/woods.csv"));
    ContentProblems problems = checkTables(copy.dir.path.string());
    // Exactly one problem: a table that cannot be opened must not also set off complaints from the
    // checks that would have used its rows. Being fatal, this also guards the index below.
    ASSERT_EQ(problems.size(), 1u) << texts(problems);
    EXPECT_EQ(problems[0].text(), copy.path("tables/woods.csv") + ": the file cannot be opened");
}

}  // namespace
}  // namespace hm

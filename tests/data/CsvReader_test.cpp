/*
 * Tests the reading of tables in two layers. CsvReader splits text into records, each with its
 * fields and starting line, or stops with one error holding a line, a column and a message.
 * TableReader turns such a file into typed rows, using tentaclesData here, and adds checks of the
 * header, the cell count and the integers, collecting its findings as ContentProblems. In both
 * layers a column is the number of a cell counted from 1, not a character position.
 */
#include "data/CsvReader.h"

#include <gtest/gtest.h>

#include "data/TableReader.h"
#include "data/tentacles.h"
#include "data/TempDir.h"

namespace hm {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the line numbers so that fields compare as plain nested vectors; the tests check the lines
// separately.
Rows fieldsOf(const std::vector<CsvRecord>& records) {
    Rows rows;
    for (auto& r : records) rows.push_back(r.fields);
    return rows;
}

TEST(CsvReader, ReadsQuotedFieldsAndLineEndings) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"no final newline", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"crlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"empty cells", ",x,\n", {{"", "x", ""}}, {1}},
        {"embedded comma and quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {{"a,b", "say \"hi\""}}, {1}},
        {"embedded line breaks", "id,t\n1,\"one\ntwo\r\nthree\"\n2,x\n", {{"id", "t"}, {"1", "one\ntwo\nthree"}, {"2", "x"}}, {1, 2, 5}},
        {"empty quoted", "\"\",b\n", {{"", "b"}}, {1}},
        {"byte-order mark and blank lines", "\xEF\xBB\xBFid\n\n1\n\n", {{"id"}, {"1"}}, {1, 3}},
        {"japanese", "名前,説明\n蟲,\"あ、い\"\n", {{"名前", "説明"}, {"蟲", "あ、い"}}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<CsvRecord> records;
        CsvError error;
        ASSERT_TRUE(CsvReader::parse(c.text, records, error)) << c.name << ": " << error.message;
        EXPECT_EQ(fieldsOf(records), c.rows) << c.name;
        std::vector<int> lines;
        for (auto& r : records) lines.push_back(r.line);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(CsvReader, RefusesMalformedText) {
    struct Case {
        std::string text;
        int line, column;
        std::string message;
    };
    const Case cases[] = {
        {"a,b\n1,\"open\nstill open\n", 2, 2, "the quoted field is never closed"},
        {"a,\"b\"c\n", 1, 2, "unexpected text after the closing quote"},
        {"a\nb,c\"d\n", 2, 2, "a quote inside an unquoted field"},
        {"a,b\rc\n", 1, 2, "a carriage return without a line feed"},
        {"a\n\xFF\xFE\n", 2, 1, "the text is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        std::vector<CsvRecord> records;
        CsvError error;
        EXPECT_FALSE(CsvReader::parse(c.text, records, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
    }
}

// Has to match the column names and order of tentaclesData exactly; the cases below put their rows
// after it.
const char* kHeader = "id,color,type,rare,name,information,folver\n";

TEST(TableReader, ReadsRowsInFileOrder) {
    test::TempDir dir;
    std::string file = dir.write("t.csv", std::string(kHeader) + "3,black,mushi,1,\"蟲, 一\",\"二行\nの説明\",\n1,rare,kusa,5,b,,f\n");
    ContentProblems problems;
    std::vector<int> lines;
    auto rows = TableReader::read<tentaclesData>(file, "t.csv", problems, &lines);
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id(), 3);
    EXPECT_EQ(rows[0].Name(), "蟲, 一");
    EXPECT_EQ(rows[0].Information(), "二行\nの説明");
    EXPECT_EQ(rows[0].Folver(), "");
    EXPECT_EQ(rows[1].Rare(), 5);
    EXPECT_EQ(lines, (std::vector<int>{2, 4}));
}

TEST(TableReader, RefusesABrokenFileNamingFileLineAndColumn) {
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        std::vector<std::string> problems;
    };
    std::string h = kHeader;
    // A fault anywhere means no rows at all, even when, as in "too few cells", the first row is
    // good. Bad integers are gathered row by row, so that case lists four problems; a leading
    // space and a value too large for an int are refused just like letters.
    const Case cases[] = {
        {"missing file", "", {"t.csv: the file cannot be opened"}},
        {"empty file", "\n", {"t.csv:1: the header row is missing; expected id,color,type,rare,name,information,folver"}},
        {"wrong header", "id,colour,type,rare,name,information,folver\n1,black,mushi,1,a,b,c\n",
         {"t.csv:1: column 2 (color): the header says 'colour'; expected id,color,type,rare,name,information,folver"}},
        {"short header", "id,color\n",
         {"t.csv:1: column 3 (type): missing; the header has 2 columns, expected 7: "
          "id,color,type,rare,name,information,folver"}},
        {"long header", "id,color,type,rare,name,information,folver,extra\n",
         {"t.csv:1: column 8: one cell too many; the header has 8 columns, expected 7: "
          "id,color,type,rare,name,information,folver"}},
        {"too few cells", h + "1,black,mushi,1,a,b,c\n2,black,mushi,1,a,b\n",
         {"t.csv:3: column 7 (folver): missing; the row has 6 cells, expected 7: "
          "id,color,type,rare,name,information,folver"}},
        // The extra cell stands on the line where a multi-line quoted cell ends.
        {"too many cells", h + "1,black,mushi,1,a,\"b\nb\",c,d\n",
         {"t.csv:3: column 8: one cell too many; the row has 8 cells, expected 7: "
          "id,color,type,rare,name,information,folver"}},
        {"not integers", h + "x,black,mushi,1,a,b,c\n2,black,mushi,,a,b,c\n3,black,mushi, 4,a,b,c\n4,black,mushi,99999999999,a,b,c\n",
         {"t.csv:2: column 1 (id): 'x' is not a whole number", "t.csv:3: column 4 (rare): '' is not a whole number",
          "t.csv:4: column 4 (rare): ' 4' is not a whole number",
          "t.csv:5: column 4 (rare): '99999999999' is not a whole number"}},
        {"unterminated quote", h + "1,black,mushi,1,\"a,b,c\n", {"t.csv:2: column 5 (name): the quoted field is never closed"}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        // An empty text leaves the file unwritten, which is the missing file case; a file without
        // content is given as a lone line break instead.
        std::string file = c.text.empty() ? (dir.path / "t.csv").string() : dir.write("t.csv", c.text);
        ContentProblems problems;
        // The second argument is the name used in messages, which lets the expected texts leave
        // out the temporary folder.
        auto rows = TableReader::read<tentaclesData>(file, "t.csv", problems);
        EXPECT_TRUE(rows.empty()) << c.name;
        std::vector<std::string> texts;
        for (auto& p : problems) texts.push_back(p.text());
        // Comparing whole lists also fixes the number and order of the problems.
        EXPECT_EQ(texts, c.problems) << c.name;
    }
}

TEST(TableReader, ParsesIntegersStrictly) {
    // Starts at a value no case expects, so the -12 below proves that the result was written.
    int v = 7;
    EXPECT_TRUE(TableReader::parseInt("-12", v));
    EXPECT_EQ(v, -12);
    EXPECT_TRUE(TableReader::parseInt("2147483647", v));
    // 2147483648 is one above the largest 32-bit int. A leading minus is accepted, but a plus, a
    // second minus or a trailing space is not.
    for (const char* bad : {"", "+1", "1.5", "1e3", "0x10", "2147483648", "12 ", "--1"}) EXPECT_FALSE(TableReader::parseInt(bad, v)) << bad;
}

}  // namespace
}  // namespace hm

/*
 * Checks how a Japanese word is turned into the player's language by finding the UI row that holds
 * it. The first test sets out the rules on a few hand-made rows, including the cases where the
 * Japanese word is kept. The second takes the words the type and colour converters really give and
 * looks each one up in the shipped table, so a new word without a translated row is caught here.
 */
#include "data/DisplayWord.h"

#include <gtest/gtest.h>

#include <set>

#include "data/ColorChangeToText.h"
#include "data/MasterDataImporter.h"
#include "data/TableReader.h"
#include "data/TypeChangeToText.h"
#include "platform/core/ContentFolder.h"

namespace hm {
namespace {

UIData row(int id, std::string ja, std::string zh, std::string en) {
    UIData r;
    r.Id(id);
    r.Ja(std::move(ja));
    r.Zh(std::move(zh));
    r.En(std::move(en));
    return r;
}

TEST(DisplayWordTest, ThePlayersLanguagesWordFromItsRowAndTheJapaneseWordOtherwise) {
    MasterDataImporter registry;
    // Row 12 says 黒 too, but lies outside the words' rows: it must not be taken.
    registry.UILists = {row(12, "黒", "别的", "Other"), row(457, "黒", "黑", "Black"), row(458, "白", "", "")};
    struct Case {
        setlanguage language;
        const char *japanese, *shown;
    };
    const Case cases[] = {
        {setlanguage::日本語, "黒", "黒"},   {setlanguage::中国語, "黒", "黑"},
        {setlanguage::英語, "黒", "Black"}, {setlanguage::英語, "白", "白"},  // an empty cell keeps the word
        {setlanguage::英語, "鱗", "鱗"},     // no row for it
        {setlanguage::英語, "", ""},
    };
    for (const Case& c : cases) {
        registry.SetLanguage = c.language;
        EXPECT_EQ(DisplayWord::Of(&registry, c.japanese), c.shown) << c.japanese << " " << int(c.language);
    }
    // With no registry to ask, the word comes back unchanged.
    EXPECT_EQ(DisplayWord::Of(nullptr, "黒"), "黒");
}

TEST(DisplayWordTest, EveryWordTheConvertersGiveHasItsShippedRowInChineseAndEnglish) {
    // The shipped UI table, read as the game reads it.
    ContentProblems problems;
    MasterDataImporter registry;
    registry.UILists = TableReader::read<UIData>(ContentFolder().resolve("tables/UI.csv"), "UI.csv", problems);
    // Stops here if the table can't be read, so that a broken file isn't reported as a list of
    // missing words.
    ASSERT_TRUE(problems.empty());
    ASSERT_FALSE(registry.UILists.empty());
    std::vector<std::string> words;
    for (const char* code : {"mushi", "kusa", "uroko", "niku", "umi", "aku"}) {
        TypeChangeToText t;
        t.kindItem = code;
        words.push_back(t.TypeText());
    }
    // The empty colour code is included because the converter gives a word for it too.
    for (const char* code : {"black", "white", "rare", ""}) {
        ColorChangeToText c;
        c.Itemcolor = code;
        words.push_back(c.ColorText());
    }
    std::set<std::string> english;
    for (const std::string& word : words) {
        registry.SetLanguage = setlanguage::英語;
        const std::string en = DisplayWord::Of(&registry, word);
        // The lookup returns the Japanese word itself when there is no row or the cell is empty,
        // so an unchanged word means the English is missing.
        EXPECT_NE(en, word) << word << " has no English row";
        // In UTF-8 each byte of a character outside ASCII is 0x80 or more, so this catches
        // Japanese left in the English cell.
        for (unsigned char ch : en) EXPECT_LT(ch, 0x80) << word << " -> " << en;
        english.insert(en);
        registry.SetLanguage = setlanguage::中国語;
        // Chinese can write a word just as Japanese does, as with 白, so an unchanged word is
        // accepted here.
        EXPECT_FALSE(DisplayWord::Of(&registry, word).empty()) << word;
    }
    // Ten words, ten different English words.
    EXPECT_EQ(english.size(), words.size());
}

}  // namespace
}  // namespace hm

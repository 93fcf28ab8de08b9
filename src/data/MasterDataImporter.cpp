/*
 * Copies the rows of the sheet assets into lists at wake-up and answers lookups from those lists
 * by walking them in order. The text getters find a row first and then pick its cell by
 * SetLanguage, while Translated searches the separate Chinese or English list. Row pointers handed
 * out point into the lists, so ClearList or CreateList makes earlier ones invalid.
 */
#include "data/MasterDataImporter.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace hm {
namespace {

// The first match wins, so of two rows with the same id the later one is never found.
template <class Row>
const Row* findById(const std::vector<Row>& rows, int searchID) {
    for (const Row& row : rows)
        if (row.Id() == searchID) return &row;
    return nullptr;
}

template <class Row>
std::string textIn(const Row* row, setlanguage language) {
    if (!row) return {};
    switch (language) {
        case setlanguage::日本語: return row->Ja();
        case setlanguage::中国語: return row->Zh();
        case setlanguage::英語: return row->En();
    }
    // Reached by a language value that is none of the three cases.
    return {};
}

// The enum can hold a number that has no enumerator, so the test is on the number: 0 to 2 pass,
// while -1 and 3 do not.
bool knownLanguage(setlanguage language) {
    int value = int(language);
    return value >= 0 && value <= 2;
}

template <class Sheet, class Row>
void append(Ref<Sheet>& sheet, std::vector<Row>& list) {
    Sheet* asset = sheet.get();
    if (!asset) return;
    // The sheet must have read its rows before dataArray is copied. The copy leaves the list
    // independent of the asset afterwards.
    asset->EnsureLoaded();
    list.insert(list.end(), asset->dataArray.begin(), asset->dataArray.end());
}

}  // namespace

void MasterDataImporter::awake() {
    if (!namesAnySheet()) return;
    // CreateList only appends, so without this the rows authored with the registry would stay in
    // front of the sheets' rows and win each lookup by id.
    ClearList();
    CreateList();
}

MasterDataImporter* MasterDataImporter::From(const Ref<GameObject>& importer) {
    GameObject* object = importer.get();
    return object ? object->getComponent<MasterDataImporter>() : nullptr;
}

const UIData* MasterDataImporter::GetUI(int searchID) const { return findById(UILists, searchID); }
const tutorialData* MasterDataImporter::Gettutorial(int searchID) const { return findById(tutorialLists, searchID); }
const tentaclesData* MasterDataImporter::Gettentacles(int searchID) const { return findById(tentaclesLists, searchID); }
const SpritsData* MasterDataImporter::GetSprits(int searchID) const { return findById(SpritsLists, searchID); }
const StorysData* MasterDataImporter::GetStorys(int searchID) const { return findById(StorysLists, searchID); }
const memosData* MasterDataImporter::Getmemos(int searchID) const { return findById(memosLists, searchID); }

const woodsData* MasterDataImporter::Getwoods(int searchID) const {
    for (const woodsData& row : woodsLists)
        if (row.Level() == searchID) return &row;
    return nullptr;
}

std::string MasterDataImporter::UISelect() const {
    if (!knownLanguage(SetLanguage)) return {};
    return textIn(GetUI(textID), SetLanguage);
}

std::string MasterDataImporter::tutorialSelect() const {
    if (!knownLanguage(SetLanguage)) return {};
    return textIn(Gettutorial(textID), SetLanguage);
}

std::string MasterDataImporter::Translated(std::string_view table, int row, std::string_view column,
                                           const std::string& japanese) const {
    // Japanese has no list of its own, and a language outside the three ends up here too; both get
    // the caller's cell back.
    const std::vector<translationsData>* list = SetLanguage == setlanguage::中国語 ? &zhLists
                                                : SetLanguage == setlanguage::英語   ? &enLists
                                                                                      : nullptr;
    if (!list) return japanese;
    // The row number is compared first because it is the cheapest test and rules out most entries
    // before any text is compared. A match with empty text is returned empty, unlike in
    // SystemText.
    for (const translationsData& t : *list)
        if (t.Row() == row && t.Table() == table && t.Column() == column) return t.Text();
    return japanese;
}

std::string MasterDataImporter::SystemText(int uiTextID, const std::string& japanese) const {
    if (SetLanguage == setlanguage::日本語 || !knownLanguage(SetLanguage)) return japanese;
    std::string text = textIn(GetUI(uiTextID), SetLanguage);
    return text.empty() ? japanese : text;
}

std::vector<const storylinesData*> MasterDataImporter::Getstorylines(int chapter) const {
    std::vector<const storylinesData*> lines;
    for (const storylinesData& row : storylinesLists)
        if (row.Chapter() == chapter) lines.push_back(&row);
    std::stable_sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->Line() < b->Line(); });
    return lines;
}

std::string MasterDataImporter::LineSelect(const storylinesData& line) const {
    if (!knownLanguage(SetLanguage)) return {};
    return textIn(&line, SetLanguage);
}

const chaptermapsData* MasterDataImporter::Getchaptermaps(int chapter) const {
    for (const chaptermapsData& row : chaptermapsLists)
        if (row.Chapter() == chapter) return &row;
    return nullptr;
}

void MasterDataImporter::CreateList() {
    // A new table needs its line here, in ClearList and in namesAnySheet; left out of the last, a
    // registry naming only that sheet would not load at wake-up.
    append(UIDataBase, UILists);
    append(tutorialDataBase, tutorialLists);
    append(tentaclesDataBase, tentaclesLists);
    append(SpritsDataBase, SpritsLists);
    append(StorysDataBase, StorysLists);
    append(memosDataBase, memosLists);
    append(woodsDataBase, woodsLists);
    append(storylinesDataBase, storylinesLists);
    append(chaptermapsDataBase, chaptermapsLists);
    append(zhDataBase, zhLists);
    append(enDataBase, enLists);
}

void MasterDataImporter::ClearList() {
    UILists.clear();
    tutorialLists.clear();
    tentaclesLists.clear();
    SpritsLists.clear();
    StorysLists.clear();
    memosLists.clear();
    woodsLists.clear();
    storylinesLists.clear();
    chaptermapsLists.clear();
    zhLists.clear();
    enLists.clear();
}

bool MasterDataImporter::namesAnySheet() const {
    return UIDataBase || tutorialDataBase || tentaclesDataBase || SpritsDataBase || StorysDataBase || memosDataBase ||
           woodsDataBase || storylinesDataBase || chaptermapsDataBase || zhDataBase || enDataBase;
}

}  // namespace hm

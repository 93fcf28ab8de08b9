// The master-data registry on the importer object: its own copies of the seven tables, looked up by
// key, and the language choice. The interface and tutorial tables carry a column per language; the
// creature, spirit, story and memory tables keep their Japanese, and a translation table per language
// gives their texts in Chinese and English. The chapters' lines and map values are tables too.
//
// The lists are filled from the sheet assets by CreateList. Because our sheets read their CSV files
// at load, the registry runs ClearList then CreateList when it wakes, whenever it names at least one
// sheet; a registry that names none keeps the lists authored with it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/Sprits.h"
#include "data/Storys.h"
#include "data/UI.h"
#include "data/chaptermaps.h"
#include "data/memos.h"
#include "data/setlanguage.h"
#include "data/storylines.h"
#include "data/tentacles.h"
#include "data/translations.h"
#include "data/tutorial.h"
#include "data/woods.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hm {

class MasterDataImporter : public Component {
    HM_CLASS(MasterDataImporter)
public:
    Ref<UI> UIDataBase;
    Ref<tutorial> tutorialDataBase;
    Ref<tentacles> tentaclesDataBase;
    Ref<Sprits> SpritsDataBase;
    Ref<Storys> StorysDataBase;
    Ref<memos> memosDataBase;
    Ref<woods> woodsDataBase;
    Ref<storylines> storylinesDataBase;
    Ref<chaptermaps> chaptermapsDataBase;
    Ref<translations> zhDataBase;
    Ref<translations> enDataBase;
    // Written by a caller just before UISelect or tutorialSelect.
    int textID = 0;
    setlanguage SetLanguage = setlanguage::日本語;
    std::vector<UIData> UILists;
    std::vector<tutorialData> tutorialLists;
    std::vector<tentaclesData> tentaclesLists;
    std::vector<SpritsData> SpritsLists;
    std::vector<StorysData> StorysLists;
    std::vector<memosData> memosLists;
    std::vector<woodsData> woodsLists;
    std::vector<storylinesData> storylinesLists;
    std::vector<chaptermapsData> chaptermapsLists;
    std::vector<translationsData> zhLists;
    std::vector<translationsData> enLists;

    template <class F> void fields(F& f) {
        f("UIDataBase", UIDataBase, "the interface-text sheet, source of UILists");
        f("tutorialDataBase", tutorialDataBase, "the tutorial-text sheet, source of tutorialLists");
        f("tentaclesDataBase", tentaclesDataBase, "the creature sheet, source of tentaclesLists");
        f("SpritsDataBase", SpritsDataBase, "the spirit sheet, source of SpritsLists");
        f("StorysDataBase", StorysDataBase, "the story sheet, source of StorysLists");
        f("memosDataBase", memosDataBase, "the memory sheet, source of memosLists");
        f("woodsDataBase", woodsDataBase, "the tree-level sheet, source of woodsLists");
        f("storylinesDataBase", storylinesDataBase, "the chapters' lines, source of storylinesLists");
        f("chaptermapsDataBase", chaptermapsDataBase, "the map values each chapter sets, source of chaptermapsLists");
        f("zhDataBase", zhDataBase, "the Chinese texts of the creature, spirit, story and memory tables");
        f("enDataBase", enDataBase, "the English texts of the creature, spirit, story and memory tables");
        f("textID", textID, "the text id the next UISelect or tutorialSelect picks; written at run time");
        f("SetLanguage", SetLanguage, "the language every text is shown in");
        f("UILists", UILists, "the interface texts as the game reads them");
        f("tutorialLists", tutorialLists, "the tutorial texts as the game reads them");
        f("tentaclesLists", tentaclesLists, "the creatures as the game reads them");
        f("SpritsLists", SpritsLists, "the spirits as the game reads them");
        f("StorysLists", StorysLists, "the stories as the game reads them");
        f("memosLists", memosLists, "the memories as the game reads them");
        f("woodsLists", woodsLists, "the tree levels as the game reads them");
        f("storylinesLists", storylinesLists, "the chapters' lines as the game reads them");
        f("chaptermapsLists", chaptermapsLists, "the chapters' map values as the game reads them");
        f("zhLists", zhLists, "the Chinese content texts as the game reads them");
        f("enLists", enLists, "the English content texts as the game reads them");
    }

    void awake() override;

    // The registry on an importer object, or null.
    static MasterDataImporter* From(const Ref<GameObject>& importer);

    // First row whose key equals searchID, in list order; null when none. Rows are the registry's own.
    const UIData* GetUI(int searchID) const;
    const tutorialData* Gettutorial(int searchID) const;
    const tentaclesData* Gettentacles(int searchID) const;
    const SpritsData* GetSprits(int searchID) const;
    const StorysData* GetStorys(int searchID) const;
    const memosData* Getmemos(int searchID) const;
    // Keyed by level, not by position.
    const woodsData* Getwoods(int searchID) const;

    // The text of row textID in the chosen language, exactly as stored (an empty cell is empty, with
    // no other language in its place); empty for a language outside the three or an absent row.
    std::string UISelect() const;
    std::string tutorialSelect() const;

    // A text of the creature, spirit, story or memory table in the chosen language: `japanese`, the
    // table's own cell, for Japanese; else the translation of (table, row, column), or the Japanese
    // when the translation table has none (the content check refuses such a table).
    std::string Translated(std::string_view table, int row, std::string_view column, const std::string& japanese) const;
    // One of the game's own Japanese texts (the video button's states, the share line) for a
    // Japanese player; for the others UI row uiTextID in their language, or the Japanese when the
    // row is missing or empty there.
    std::string SystemText(int uiTextID, const std::string& japanese) const;
    // The lines of a chapter in reading order (by their line number); none for a chapter without lines.
    std::vector<const storylinesData*> Getstorylines(int chapter) const;
    // A line in the chosen language, as stored; empty for a language outside the three.
    std::string LineSelect(const storylinesData& line) const;
    const chaptermapsData* Getchaptermaps(int chapter) const;

    std::vector<UIData>& GetUILists() { return UILists; }
    std::vector<tutorialData>& GettutorialLists() { return tutorialLists; }
    std::vector<tentaclesData>& GettentaclesLists() { return tentaclesLists; }
    std::vector<SpritsData>& GetSpritsLists() { return SpritsLists; }
    std::vector<StorysData>& GetStorysLists() { return StorysLists; }
    std::vector<memosData>& GetmemosLists() { return memosLists; }
    std::vector<woodsData>& GetwoodsLists() { return woodsLists; }

    // Appends every sheet's rows to its list, without clearing first.
    void CreateList();
    void ClearList();

private:
    bool namesAnySheet() const;
};

}  // namespace hm

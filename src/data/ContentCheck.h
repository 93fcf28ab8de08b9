// Checks the shipped tables for everything the game relies on, beyond their form: the creature id
// layout, rarities, a tree row for every level, a story and a memory for every chapter, complete texts,
// every chapter's lines and map values, and a translation of every content text in each language.
#pragma once
#include <string>

#include "platform/basics/ContentProblem.h"

namespace hm {

// The table files, relative to the content folder, in the registry's order.
inline constexpr const char* kTableFiles[] = {
    "tables/UI.csv",         "tables/tutorial.csv",    "tables/tentacles.csv",       "tables/Sprits.csv",
    "tables/Storys.csv",     "tables/memos.csv",       "tables/woods.csv",           "tables/storylines.csv",
    "tables/chaptermaps.csv", "tables/translations/zh.csv", "tables/translations/en.csv",
};

// Every problem of the tables under contentDir; empty when they are sound.
ContentProblems checkTables(const std::string& contentDir);

// The family and colour grade an id must carry: blocks of eight per family, three black, three white,
// two rare. Empty texts outside 1 to 48.
struct CreatureSlot {
    const char* type = "";
    const char* color = "";
};
CreatureSlot creatureSlot(int id);

}  // namespace hm

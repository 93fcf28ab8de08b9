// The creatures as the game's `tentacles` table lists them: colour grade, family and rarity per id.
// The icons take these from content/tables/tentacles.csv, so the stars drawn are the ones the game shows.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "Palette.h"

namespace art {

// One record of a CSV file (RFC 4180: quoted fields, doubled quotes, line breaks inside quotes).
struct CsvRow {
    int line = 0;  // the line the record starts on, from 1
    std::vector<std::string> fields;
};

// Splits text into records; a leading byte-order mark is skipped, CRLF and LF both end a line, and lines
// that are wholly empty are ignored. On malformed text returns false with the line and what is wrong.
bool parseCsv(const std::string& text, std::vector<CsvRow>& rows, int& errorLine, std::string& error);

class CreatureTable {
public:
    static constexpr int kCount = 48;

    // Reads CONTENT/tables/tentacles.csv. Every id 1..48 needs exactly one row whose family and colour
    // agree with the id layout the icons are drawn in. On any fault returns false and sets `error` to
    // "file:line: message".
    bool load(const std::string& contentDir, std::string& error);

    const CreatureId& at(int id) const { return creatures_.at(static_cast<size_t>(id - 1)); }

private:
    std::array<CreatureId, kCount> creatures_{};
};

}  // namespace art

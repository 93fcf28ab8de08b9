// The family and colour words of the converters are Japanese, as the tables' codes are read; a screen
// shows them to a Chinese or English player in that player's words, from the UI table's rows for them.
#pragma once
#include <string>

namespace hm {

class MasterDataImporter;

class DisplayWord {
public:
    // The UI table's rows that hold these words, by id: one row per word, its ja column the
    // converter's word.
    static constexpr int kFirstId = 450, kLastId = 549;

    // The word in the registry's language: the ja word itself for a Japanese player, or when there is
    // no registry, no row for it or an empty cell.
    static std::string Of(const MasterDataImporter* registry, const std::string& japanese);
};

}  // namespace hm

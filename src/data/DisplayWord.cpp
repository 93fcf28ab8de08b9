/*
 * Scans the registry's UI rows for the Japanese word and answers with the chosen language's cell.
 * The first match settles it, even if that cell is empty.
 */
#include "data/DisplayWord.h"

#include "data/MasterDataImporter.h"

namespace hm {

std::string DisplayWord::Of(const MasterDataImporter* registry, const std::string& japanese) {
    if (!registry || registry->SetLanguage == setlanguage::日本語 || japanese.empty()) return japanese;
    for (const UIData& row : registry->UILists) {
        if (row.Id() < kFirstId || row.Id() > kLastId || row.Ja() != japanese) continue;
        const std::string& word = registry->SetLanguage == setlanguage::中国語 ? row.Zh() : row.En();
        return word.empty() ? japanese : word;
    }
    return japanese;
}

}  // namespace hm

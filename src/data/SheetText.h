// The two text tables a label can read (the interface's and the tutorial's) and the lookup of one of
// their texts in the registry's language. Here beside the registry, so that every folder of the game
// that shows a text of the interface reads it the same way.
#pragma once
#include <span>
#include <string>

namespace hm {

enum class setSheet { UI = 0, tutorial = 1 };
inline std::span<const char* const> hmEnumNames(setSheet) {
    static const char* const names[] = {"UI", "tutorial"};
    return names;
}
// The table a sheet reads, by the name the content check knows it by (its member name).
inline std::string sheetName(setSheet sheet) {
    auto names = hmEnumNames(sheet);
    return size_t(sheet) < names.size() ? names[size_t(sheet)] : "";
}

class MasterDataImporter;

// The chosen table's text for textID: written into the registry's textID, then selected at once, so
// bindings in one frame each get their own. Empty for a sheet outside the two, or without a registry.
std::string selectSheetText(MasterDataImporter* registry, setSheet sheet, int textID);

}  // namespace hm

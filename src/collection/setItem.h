// Which kind of numbered entry a list or page shows: creatures or spirits.
#pragma once
#include <span>

namespace hm {

enum class setItem { 触手 = 0, 式神 = 1 };

inline std::span<const char* const> hmEnumNames(setItem) {
    static constexpr const char* names[] = {"触手", "式神"};
    return names;
}

// The keyword of the numbered parameters of that kind: "Item" + id or "Sprit" + id.
inline const char* keywordOf(setItem kind) { return kind == setItem::式神 ? "Sprit" : "Item"; }
// The table whose ids they run over, by the name the content check knows it by.
inline const char* sheetOf(setItem kind) { return kind == setItem::式神 ? "Sprits" : "tentacles"; }

}  // namespace hm

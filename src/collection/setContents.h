// The one creature field an ItemText shows.
#pragma once
#include <span>

namespace hm {

enum class setContents { 名前 = 0, 色 = 1, 種族 = 2, レア度 = 3, 保持数 = 4, 情報 = 5, Image = 6, Sprite = 7 };

inline std::span<const char* const> hmEnumNames(setContents) {
    static constexpr const char* names[] = {"名前", "色", "種族", "レア度", "保持数", "情報", "Image", "Sprite"};
    return names;
}

}  // namespace hm

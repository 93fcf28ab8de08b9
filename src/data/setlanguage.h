// The display language of the interface and tutorial texts.
#pragma once
#include <span>

namespace hm {

enum class setlanguage { 日本語 = 0, 中国語 = 1, 英語 = 2 };

inline std::span<const char* const> hmEnumNames(setlanguage) {
    static constexpr const char* names[] = {"日本語", "中国語", "英語"};
    return names;
}

}  // namespace hm

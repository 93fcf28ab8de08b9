// The one spirit text a SetSpritDataBase shows.
#pragma once
#include <span>

namespace hm {

enum class setSprits { 名前 = 0, info = 1, フレーバー = 2 };

inline std::span<const char* const> hmEnumNames(setSprits) {
    static constexpr const char* names[] = {"名前", "info", "フレーバー"};
    return names;
}

}  // namespace hm

// Integer sums of game values that stop at the ends of the 32-bit range instead of wrapping: a count,
// a price or hit points pushed past the top by a tampered save or an authored amount stays at the top.
#pragma once
#include <climits>

namespace hm {

constexpr int addSaturated(int a, int b) {
    int r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT_MAX : INT_MIN;
    return r;
}

constexpr int subtractSaturated(int a, int b) {
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT_MAX : INT_MIN;
    return r;
}

}  // namespace hm

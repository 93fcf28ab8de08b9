// How a graph compares a value with another.
#pragma once
#include <span>
#include <string>

namespace hm {

enum class Comparison { Equals, NotEquals, Greater, GreaterOrEqual, Less, LessOrEqual };
// The names stand in the order of the enumerators, so a new comparison goes at the same place in
// both.
inline std::span<const char* const> hmEnumNames(Comparison) {
    static const char* const names[] = {"Equals", "NotEquals", "Greater", "GreaterOrEqual", "Less", "LessOrEqual"};
    return names;
}

inline bool ordersValues(Comparison c) { return c != Comparison::Equals && c != Comparison::NotEquals; }

// Needs only == and < of T, and derives the rest by swapping or negating: GreaterOrEqual of 3 and
// 3 is !(3 < 3), which is true.
template <class T>
bool compareValues(const T& a, Comparison c, const T& b) {
    switch (c) {
        case Comparison::Equals: return a == b;
        case Comparison::NotEquals: return !(a == b);
        case Comparison::Greater: return b < a;
        case Comparison::GreaterOrEqual: return !(a < b);
        case Comparison::Less: return a < b;
        case Comparison::LessOrEqual: return !(b < a);
    }
    return false;
}

}  // namespace hm

// List entries are named by their id in decimal ("12"); this reads one back.
#pragma once
#include <charconv>
#include <string>

namespace hm {

// The whole name as a decimal integer that fits an int (a leading + allowed), or false.
inline bool idFromName(const std::string& name, int& out) {
    const char* first = name.data();
    const char* last = first + name.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}

}  // namespace hm

// The name nearest a misspelt one, for the "did you mean" of a check.
#pragma once
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Insertions, deletions and substitutions between the two, letters compared without case.
inline size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t up = row[j];
            const bool same = std::tolower((unsigned char)a[i - 1]) == std::tolower((unsigned char)b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The first of the candidates nearest `name`, if it is near enough to be what was meant (a third of
// the name's letters, at least two); empty when none is.
template <class Names>
std::string closestName(std::string_view name, const Names& candidates) {
    std::string best;
    size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
    for (const auto& candidate : candidates)
        if (const size_t d = editDistance(name, candidate); d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    return best;
}

}  // namespace hm

/*
 * Narrows the default limits to what the content's tables hold, keeping a default where a table
 * yields nothing usable.
 */
#include "state/SaveLimits.h"

#include <algorithm>

#include "data/TableReader.h"
#include "data/tentacles.h"
#include "data/woods.h"
#include "platform/core/ContentFolder.h"

namespace hm {

SaveLimits SaveLimits::ofContent(const ContentFolder& content) {
    SaveLimits limits;
    ContentProblems problems;
    const std::string woodsFile = content.resolve("tables/woods.csv");
    int highest = 0;
    for (const woodsData& row : TableReader::read<woodsData>(woodsFile, woodsFile, problems))
        highest = std::max(highest, row.Level());
    // A top level of 30 gives 30; 120 stays at 100.
    if (highest > 0) limits.highestTreeLevel = std::min(highest, limits.highestTreeLevel);
    const std::string creaturesFile = content.resolve("tables/tentacles.csv");
    const auto creatures = TableReader::read<tentaclesData>(creaturesFile, creaturesFile, problems);
    // The row count becomes the highest creature number accepted, so numbers must run from 1
    // without gaps.
    if (!creatures.empty()) limits.creatures = int(creatures.size());
    return limits;
}

}  // namespace hm

// The bounds of the data model a saved game is held to.
#pragma once

namespace hm {

class ContentFolder;

// The defaults are the most any content may have; the game's own are read from its tables (ofContent).
struct SaveLimits {
    int highestTreeLevel = 100;
    int creatures = 48;
    int mostSeedsOut = 100;
    int mostGrowSeconds = 366 * 24 * 3600;

    // The tree levels and the creatures of the content's tables; the defaults where a table does not read.
    static SaveLimits ofContent(const ContentFolder& content);
};

}  // namespace hm

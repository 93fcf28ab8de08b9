// ShokuMemory: one entry of the harvest log (newest first, at most 60), and its list holder.
#pragma once
#include <memory>
#include <vector>

namespace hm {

struct ShokuMemory {
    // The creature obtained, and the creature fed to its seed (0 for none).
    int shokuID = 0;
    int goseiID = 0;

    template <class F> void fields(F& f) {
        f("shokuID", shokuID, "the creature obtained");
        f("goseiID", goseiID, "the creature fed to its seed (0 for none)");
    }
};

class ListOfShokuMemory {
public:
    std::shared_ptr<std::vector<ShokuMemory>> ShokumemorysList = std::make_shared<std::vector<ShokuMemory>>();

    // The list object itself, not a copy.
    std::shared_ptr<std::vector<ShokuMemory>> GetShokuMemorysList() const { return ShokumemorysList; }
};

}  // namespace hm

// One memory's columns. Made for one use: set ID and impoter, then call.
#pragma once
#include <string>

#include "data/MasterDataImporter.h"

namespace hm {

class InfoOfMemo {
public:
    int ID = 0;
    GameObjectRef impoter;

    int memoIcon();
    std::string memoName();
    std::string memoMemory();
    std::string memoDay();
    std::string memoFlavor();

private:
    std::string translated(const char* column, const std::string& japanese) const;
    const memosData& row();
    Ref<MasterDataImporter> script;
};

}  // namespace hm

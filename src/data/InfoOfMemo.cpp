#include "data/InfoOfMemo.h"

namespace hm {

// The table's Japanese cell, or its translation in the registry's language. row() has fetched script.
std::string InfoOfMemo::translated(const char* column, const std::string& japanese) const {
    return script ? script->Translated("memos", ID, column, japanese) : japanese;
}

const memosData& InfoOfMemo::row() {
    script = MasterDataImporter::From(impoter);
    return rowOrEmpty(script ? script->Getmemos(ID) : nullptr);
}

int InfoOfMemo::memoIcon() { return row().Icon(); }

std::string InfoOfMemo::memoName() { return translated("name", row().Name()); }

std::string InfoOfMemo::memoMemory() { return translated("memory", row().Memory()); }

std::string InfoOfMemo::memoDay() { return translated("day", row().Day()); }

std::string InfoOfMemo::memoFlavor() { return translated("flavor", row().Flavor()); }

}  // namespace hm

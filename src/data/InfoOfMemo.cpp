/*
 * Reads single columns of the memory row picked by ID. Each call finds the registry and row again,
 * so changing ID between calls switches to another memory.
 */
#include "data/InfoOfMemo.h"

namespace hm {

const memosData& InfoOfMemo::row() {
    script = MasterDataImporter::From(impoter);
    return rowOrEmpty(script ? script->Getmemos(ID) : nullptr);
}

int InfoOfMemo::memoIcon() { return row().Icon(); }

std::string InfoOfMemo::memoName() { return row().Name(); }

std::string InfoOfMemo::memoMemory() { return row().Memory(); }

std::string InfoOfMemo::memoDay() { return row().Day(); }

std::string InfoOfMemo::memoFlavor() { return row().Flavor(); }

}  // namespace hm

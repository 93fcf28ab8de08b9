#include "data/InfoOfMemo.h"

namespace hm {

const memosData* InfoOfMemo::row() {
    script = MasterDataImporter::From(impoter);
    return script ? script->Getmemos(ID) : nullptr;
}

int InfoOfMemo::memoIcon() {
    const memosData* r = row();
    return r ? r->Icon() : 0;
}

std::string InfoOfMemo::memoName() {
    const memosData* r = row();
    return r ? r->Name() : std::string();
}

std::string InfoOfMemo::memoMemory() {
    const memosData* r = row();
    return r ? r->Memory() : std::string();
}

std::string InfoOfMemo::memoDay() {
    const memosData* r = row();
    return r ? r->Day() : std::string();
}

std::string InfoOfMemo::memoFlavor() {
    const memosData* r = row();
    return r ? r->Flavor() : std::string();
}

}  // namespace hm

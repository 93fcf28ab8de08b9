// The copy GlobalParamRead and GlobalParamWrite both make, each in its own direction.
#pragma once
#include "platform/params/ParameterContainer.h"

namespace hm {

// The encyclopedia flags and the holdings on one side of the copy; either may be none.
struct HoldingContainers {
    const ParameterContainer* zukan = nullptr;
    const ParameterContainer* item = nullptr;
};
struct HoldingTargets {
    ParameterContainer* zukan = nullptr;
    ParameterContainer* item = nullptr;
};

// Copies Item1 .. Item(itemNum - 1) (the flag and the count) and Sprit1 .. Sprit(spritNum - 1) (the flag).
// A missing side or name reads as false or 0, and a name the target lacks changes nothing.
void copyHoldings(const HoldingContainers& from, const HoldingTargets& to, int itemNum, int spritNum);

}  // namespace hm

/*
 * When the state begins, passes the global containers as source and the scene's as target to
 * copyHoldings.
 */
#include "state/GlobalParamRead.h"

#include "state/HoldingsCopy.h"

namespace hm {

void GlobalParamRead::onStateBegin() {
    copyHoldings({ZukanGlobalParameterContainer.get(), ItemGlobalParameterContainer.get()},
                 {ZukanParameterContainer.get(), ItemParameterContainer.get()}, ItemNum, spritNum);
}

}  // namespace hm

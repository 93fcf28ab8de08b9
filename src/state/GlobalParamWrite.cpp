/*
 * When the state begins, passes the scene's containers as source and the global ones as target to
 * copyHoldings.
 */
#include "state/GlobalParamWrite.h"

#include "state/HoldingsCopy.h"

namespace hm {

void GlobalParamWrite::onStateBegin() {
    copyHoldings({ZukanParameterContainer.get(), ItemParameterContainer.get()},
                 {ZukanGlobalParameterContainer.get(), ItemGlobalParameterContainer.get()}, ItemNum, spritNum);
}

}  // namespace hm

/*
 * Passes the request to the shared InReview component and continues the flowchart whatever comes
 * of it.
 */
#include "services/FlowInReview.h"

#include "services/InReview.h"

namespace hm {

void FlowInReview::onEnter() {
    if (InReview* review = InReview::Instance(engine())) review->RequestReview();
    continueFlow();
}

}  // namespace hm

// The store review component: one per process, found or made on first use, asked for a review by the
// graphs through FlowInReview.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hm {

class InReview : public Component {
    HM_CLASS(InReview)
public:
    // The review component: the known one, else one found among the scenes' objects, else one on a new
    // object "InReview" in the active scene. None (and an error logged) only if that fails too.
    static InReview* Instance(Engine& engine);

    void RequestReview();

private:
    // Kept for the whole run; a destroyed component reads as none and is replaced at the next use.
    static Ref<InReview> instance;
};

}  // namespace hm

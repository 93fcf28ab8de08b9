// The store review request of this build.
#pragma once
#include "platform/services/StoreReview.h"

namespace hm {

// A desktop build has no store: every request answers false.
class LocalStoreReview final : public StoreReview {
public:
    bool requestReview() override { return false; }
};

}  // namespace hm

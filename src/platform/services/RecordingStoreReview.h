// A store review request for tests.
#pragma once
#include "platform/services/StoreReview.h"

namespace hm {

// For tests: counts requests and answers as told.
class RecordingStoreReview final : public StoreReview {
public:
    bool supported = true;
    int requests = 0;
    bool requestReview() override {
        ++requests;
        return supported;
    }
};

}  // namespace hm

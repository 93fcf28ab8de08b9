// The store's in-app review request.
#pragma once

namespace hm {

class StoreReview {
public:
    virtual ~StoreReview() = default;
    // Asks the store to offer a review; false where this platform has no store to ask.
    virtual bool requestReview() = 0;
};

}  // namespace hm

// An advertising-identifier permission request for tests.
#pragma once
#include <utility>
#include <vector>

#include "platform/services/AdvertisingIdPermission.h"

namespace hm {

// For tests: counts requests and keeps them waiting until the test answers.
class RecordingAdvertisingIdPermission final : public AdvertisingIdPermission {
public:
    int requests = 0;
    void request(std::function<void(AdvertisingIdAnswer)> answered) override {
        ++requests;
        waiting_.push_back(std::move(answered));
    }
    // The player's answer reaches every request still waiting.
    void answer(AdvertisingIdAnswer a) {
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& f : waiting)
            if (f) f(a);
    }

private:
    std::vector<std::function<void(AdvertisingIdAnswer)>> waiting_;
};

}  // namespace hm

// The advertising-identifier permission request of this build.
#pragma once
#include "platform/services/AdvertisingIdPermission.h"

namespace hm {

// A desktop build has no advertising identifier, so there is nothing to ask: the answer is at once.
class LocalAdvertisingIdPermission final : public AdvertisingIdPermission {
public:
    void request(std::function<void(AdvertisingIdAnswer)> answered) override {
        if (answered) answered(AdvertisingIdAnswer::Unavailable);
    }
};

}  // namespace hm

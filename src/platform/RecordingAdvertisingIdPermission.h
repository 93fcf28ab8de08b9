// An advertising-identifier permission request for tests.
#pragma once
#include "platform/AdvertisingIdPermission.h"

namespace hm {

// For tests: counts requests.
class RecordingAdvertisingIdPermission final : public AdvertisingIdPermission {
public:
    int requests = 0;
    void request() override { ++requests; }
};

}  // namespace hm

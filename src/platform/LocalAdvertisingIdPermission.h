// The advertising-identifier permission request of this build.
#pragma once
#include "platform/AdvertisingIdPermission.h"

namespace hm {

// A desktop build has no advertising identifier, so there is nothing to ask.
class LocalAdvertisingIdPermission final : public AdvertisingIdPermission {
public:
    void request() override {}
};

}  // namespace hm

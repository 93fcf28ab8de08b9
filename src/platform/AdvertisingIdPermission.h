// The system's request for permission to use the advertising identifier.
#pragma once

namespace hm {

class AdvertisingIdPermission {
public:
    virtual ~AdvertisingIdPermission() = default;
    // Shows the system's question if it has one; the answer is the system's business.
    virtual void request() = 0;
};

}  // namespace hm

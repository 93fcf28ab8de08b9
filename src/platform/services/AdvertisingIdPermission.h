// The system's request for permission to use the advertising identifier.
#pragma once
#include <functional>
#include <string>

namespace hm {

// Allowed or Denied by the player; Unavailable where the system has no identifier (or no question).
enum class AdvertisingIdAnswer { Allowed, Denied, Unavailable };
std::string advertisingIdAnswerName(AdvertisingIdAnswer answer);

class AdvertisingIdPermission {
public:
    virtual ~AdvertisingIdPermission() = default;
    // Shows the system's question if it has one (the system asks once and later answers from what the
    // player said). The answer comes later, on the main thread, to `answered`; the caller does not wait.
    virtual void request(std::function<void(AdvertisingIdAnswer)> answered) = 0;
};

}  // namespace hm

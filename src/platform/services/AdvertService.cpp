/*
 * Gives the advert enums readable names. Each switch has no default, and a value outside its enum,
 * such as one cast from an integer, drops past it and comes back as its number.
 */
#include "platform/services/AdvertService.h"

#include "platform/services/AdvertisingIdPermission.h"

namespace hm {

std::string placementStateName(PlacementState state) {
    switch (state) {
        case PlacementState::Ready: return "Ready";
        case PlacementState::NotAvailable: return "NotAvailable";
        case PlacementState::Disabled: return "Disabled";
        case PlacementState::Waiting: return "Waiting";
        case PlacementState::NoFill: return "NoFill";
    }
    // For example, a state of 9 gives "9", so an unexpected value can still be told apart in text.
    return std::to_string(int(state));
}

std::string showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    return std::to_string(int(result));
}

std::string advertisingIdAnswerName(AdvertisingIdAnswer answer) {
    switch (answer) {
        case AdvertisingIdAnswer::Allowed: return "Allowed";
        case AdvertisingIdAnswer::Denied: return "Denied";
        case AdvertisingIdAnswer::Unavailable: return "Unavailable";
    }
    return std::to_string(int(answer));
}

}  // namespace hm

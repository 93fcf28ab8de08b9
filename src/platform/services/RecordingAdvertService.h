// An advert service for tests: answers what the test sets, notes every call, and lets the test play the
// service's callbacks to the listeners.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/services/AdvertService.h"

namespace hm {

class RecordingAdvertService final : public AdvertService {
public:
    bool ready = true;
    // Placements not listed are NotAvailable.
    std::map<std::string, PlacementState> states{{"rewardedVideo", PlacementState::Ready},
                                                 {"video", PlacementState::Ready}};

    struct Init {
        std::string gameId;
        bool testMode;
    };
    std::vector<Init> initialized;
    std::vector<std::string> loaded, shown;
    mutable std::vector<std::string> asked;
    // Every call in order: "initialize 1234", "isReady", "state video", "load video", "show video", "listen".
    mutable std::vector<std::string> calls;
    int listens = 0;
    // The answers passed on from the advertising-identifier question, in order.
    std::vector<bool> advertisingIdAnswers;
    void useAdvertisingId(bool allowed) override { advertisingIdAnswers.push_back(allowed); }

    void initialize(const std::string& gameId, bool testMode) override {
        initialized.push_back({gameId, testMode});
        calls.push_back("initialize " + gameId);
    }
    bool isReady() const override {
        calls.push_back("isReady");
        return ready;
    }
    PlacementState placementState(const std::string& placementId) const override {
        calls.push_back("state " + placementId);
        asked.push_back(placementId);
        auto it = states.find(placementId);
        return it == states.end() ? PlacementState::NotAvailable : it->second;
    }
    void load(const std::string& placementId) override {
        calls.push_back("load " + placementId);
        loaded.push_back(placementId);
    }
    void show(const std::string& placementId) override {
        calls.push_back("show " + placementId);
        shown.push_back(placementId);
    }
    void addListener(std::weak_ptr<AdvertListener> listener) override {
        calls.push_back("listen");
        ++listens;
        listeners.add(std::move(listener));
    }

    // The service's side: tell every listener.
    void sendReady(const std::string& placementId) {
        listeners.each([&](AdvertListener& l) { l.onAdvertReady(placementId); });
    }
    void sendError(const std::string& message) {
        listeners.each([&](AdvertListener& l) { l.onAdvertError(message); });
    }
    void sendStart(const std::string& placementId) {
        listeners.each([&](AdvertListener& l) { l.onAdvertStart(placementId); });
    }
    void sendFinish(const std::string& placementId, ShowResult result) {
        listeners.each([&](AdvertListener& l) { l.onAdvertFinish(placementId, result); });
    }

    AdvertListenerList listeners;
};

}  // namespace hm

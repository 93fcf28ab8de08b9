// An analytics service for tests: keeps every event in the order sent.
#pragma once
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace hm {

class RecordingAnalyticsService final : public AnalyticsService {
public:
    struct Event {
        std::string name;
        AnalyticsValues values;
    };
    std::vector<Event> events;

    void customEvent(const std::string& name, const AnalyticsValues& values) override {
        events.push_back({name, values});
    }
};

}  // namespace hm

// The analytics service of this build: each event is one JSON line appended to `analytics.jsonl` in the
// persistent data folder, {"time": ISO-8601 UTC, "event": name, "values": {key: value, ...}}.
#pragma once
#include "platform/AnalyticsService.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PersistentDataFolder.h"

namespace hm {

class FileAnalyticsService final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    FileAnalyticsService(const PersistentDataFolder& folder, const Clock& clock, Log& log)
        : folder_(folder), clock_(clock), log_(log) {}

    // A line that cannot be written is reported to the log; the game goes on.
    void customEvent(const std::string& name, const AnalyticsValues& values) override;

private:
    const PersistentDataFolder& folder_;
    const Clock& clock_;
    Log& log_;
};

}  // namespace hm

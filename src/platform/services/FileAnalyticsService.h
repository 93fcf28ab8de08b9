// The analytics service of this build: each event is one JSON line appended to `analytics.jsonl` in the
// persistent data folder, {"time": ISO-8601 UTC, "event": name, "values": {key: value, ...}}. The file
// is capped: once it grows past maxBytes the oldest lines go, down to three quarters of the cap, so a
// long life of pauses keeps the newest events and the file never grows without bound.
#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/services/AnalyticsService.h"
#include "platform/time/Clock.h"
#include "platform/basics/Log.h"
#include "platform/basics/PersistentDataFolder.h"

namespace hm {

class FileAnalyticsService final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // 256 KiB: some two thousand pause reports.
    static constexpr uintmax_t kMaxBytes = 256 * 1024;

    FileAnalyticsService(const PersistentDataFolder& folder, const Clock& clock, Log& log, uintmax_t maxBytes = kMaxBytes)
        : folder_(folder), clock_(clock), log_(log), maxBytes_(maxBytes) {}

    // A line that cannot be written is reported to the log; the game goes on.
    void customEvent(const std::string& name, const AnalyticsValues& values) override;

private:
    void trim(const std::filesystem::path& path);

    const PersistentDataFolder& folder_;
    const Clock& clock_;
    Log& log_;
    uintmax_t maxBytes_;
    // Said once a run: the events that follow meet the same thing in the file's place.
    bool saidNotAFile_ = false;
};

}  // namespace hm

// The outside services of this build, set up from the content folder's service settings and provided to
// the engine: adverts, analytics, share sheet, store review, advertising-identifier permission, the
// settings themselves and the persistent data folder. The headless runner and the window each keep one.
#pragma once
#include <filesystem>

#include "platform/core/ContentFolder.h"
#include "platform/services/FileAnalyticsService.h"
#include "platform/services/LocalAdvertService.h"
#include "platform/services/LocalAdvertisingIdPermission.h"
#include "platform/services/LocalShareSheet.h"
#include "platform/services/LocalStoreReview.h"
#include "platform/basics/Log.h"
#include "platform/basics/PersistentDataFolder.h"
#include "platform/services/ServiceSettings.h"

namespace hm {

class Engine;

class LocalServices {
public:
    // Reads the settings (faults go to the log as errors, naming file and line) and provides everything.
    LocalServices(Engine& engine, const ContentFolder& content, Log& log);
    // Withdraws what it provided, so nothing torn down later reaches a service that has gone.
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // The save folder, once the save is opened: the persistent data folder of the services.
    void setDataFolder(const std::filesystem::path& folder) { folder_.setPath(folder); }

    const ServiceSettings& settings() const { return settings_; }
    LocalAdvertService& adverts() { return adverts_; }

private:
    Engine& engine_;
    ServiceSettings settings_;
    PersistentDataFolder folder_;
    LocalAdvertService adverts_;
    FileAnalyticsService analytics_;
    LocalShareSheet share_;
    LocalStoreReview review_;
    LocalAdvertisingIdPermission permission_;
};

}  // namespace hm

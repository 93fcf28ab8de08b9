/*
 * Builds the outside services and registers a pointer to each with the engine for as long as this
 * object lives. The settings are read first because the advert service is constructed from them.
 * Analytics and sharing hold references to the one data folder, so a path set later reaches both.
 */
#include "platform/services/LocalServices.h"

#include "platform/core/Engine.h"

namespace hm {

namespace {

ServiceSettings readSettings(const ContentFolder& content, Log& log) {
    ContentProblems problems;
    ServiceSettings s = ServiceSettings::load(content.resolve(ServiceSettings::kFileName), problems);
    for (const auto& p : problems) log.error(p.text());
    return s;
}

template <class T>
void withdraw(Engine& engine, T* mine) {
    // Withdrawn only if the engine still holds ours; a service provided in its place since then
    // stays.
    if (engine.service<T>() == mine) engine.provide<T>(nullptr);
}

}  // namespace

LocalServices::LocalServices(Engine& engine, const ContentFolder& content, Log& log)
    : engine_(engine),
      settings_(readSettings(content, log)),
      adverts_(engine, settings_.advertPlacements, settings_.advertSeconds, settings_.advertScene),
      analytics_(folder_, engine.clock(), log),
      share_(folder_, log) {
    engine.provide<ServiceSettings>(&settings_);
    engine.provide<PersistentDataFolder>(&folder_);
    engine.provide<AdvertService>(&adverts_);
    engine.provide<AnalyticsService>(&analytics_);
    engine.provide<ShareSheet>(&share_);
    engine.provide<StoreReview>(&review_);
    engine.provide<AdvertisingIdPermission>(&permission_);
}

// The body runs before the members are destroyed, so the engine lets go of each pointer while its
// object still exists.
LocalServices::~LocalServices() {
    withdraw<ServiceSettings>(engine_, &settings_);
    withdraw<PersistentDataFolder>(engine_, &folder_);
    withdraw<AdvertService>(engine_, &adverts_);
    withdraw<AnalyticsService>(engine_, &analytics_);
    withdraw<ShareSheet>(engine_, &share_);
    withdraw<StoreReview>(engine_, &review_);
    withdraw<AdvertisingIdPermission>(engine_, &permission_);
}

}  // namespace hm

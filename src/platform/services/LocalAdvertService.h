// The advert service of this build: no network, no advert network. A shown placement opens the local
// advert player over the screen for a set number of seconds; it finishes when they have passed on the
// UTC clock, or ends as skipped when its skip button is tapped.
#pragma once
#include <string>
#include <vector>

#include "platform/services/AdvertPlayer.h"
#include "platform/services/AdvertService.h"
#include "platform/core/Ref.h"

namespace hm {

class Engine;

class LocalAdvertService final : public AdvertService {
public:
    // scene: the authored player's scene; empty for a plain panel made in code.
    LocalAdvertService(Engine& engine, std::vector<std::string> placements, int seconds, std::string scene = {});
    ~LocalAdvertService() override;
    LocalAdvertService(const LocalAdvertService&) = delete;
    LocalAdvertService& operator=(const LocalAdvertService&) = delete;

    void configure(std::vector<std::string> placements, int seconds, std::string scene = {});

    // Ready once initialised with an identifier of decimal digits.
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady() const override { return initialized_; }
    // Ready for a configured placement when nothing is playing; Waiting while an advert plays;
    // NotAvailable before initialisation and for a placement not configured.
    PlacementState placementState(const std::string& placementId) const override;
    // Local adverts are at hand at once: a configured placement reports ready to the listeners.
    void load(const std::string& placementId) override;
    // A placement that is not Ready is reported as an error and a failed finish.
    void show(const std::string& placementId) override;
    void addListener(std::weak_ptr<AdvertListener> listener) override { listeners_.add(std::move(listener)); }
    // The local adverts are the game's own and track nobody; the answer is kept and logged.
    void useAdvertisingId(bool allowed) override;
    bool advertisingIdAllowed() const { return advertisingIdAllowed_; }

    // The player on the screen, or none.
    AdvertPlayer* player() const { return player_.get(); }
    const std::string& gameId() const { return gameId_; }

private:
    bool configured(const std::string& placementId) const;
    void finished(const std::string& placementId, ShowResult result);

    Engine& engine_;
    std::vector<std::string> placements_;
    int seconds_ = 5;
    std::string scene_;
    bool initialized_ = false;
    bool advertisingIdAllowed_ = false;
    std::string gameId_;
    Ref<AdvertPlayer> player_;
    AdvertListenerList listeners_;
};

}  // namespace hm

/*
 * Runs one local advert at a time and tells the listeners how it went. Initialisation opens the
 * gate: until a game identifier is accepted, no placement is available and a load is ignored.
 * Showing a ready placement opens a player and keeps a reference to it, and that reference is what
 * makes the configured placements report Waiting. When the player ends, its callback clears the
 * reference and passes the result on, so the service is ready again.
 */
#include "platform/services/LocalAdvertService.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Engine.h"

namespace hm {

LocalAdvertService::LocalAdvertService(Engine& engine, std::vector<std::string> placements, int seconds,
                                       std::string scene)
    : engine_(engine), placements_(std::move(placements)), seconds_(seconds), scene_(std::move(scene)) {}

LocalAdvertService::~LocalAdvertService() {
    // The player may outlive us in a scene that is torn down later: it must not call back.
    if (AdvertPlayer* p = player_.get()) p->detach();
}

void LocalAdvertService::configure(std::vector<std::string> placements, int seconds, std::string scene) {
    placements_ = std::move(placements);
    seconds_ = seconds;
    scene_ = std::move(scene);
}

void LocalAdvertService::useAdvertisingId(bool allowed) {
    advertisingIdAllowed_ = allowed;
    engine_.log().info(allowed ? "advert service: adverts may use the advertising identifier"
                               : "advert service: adverts do not use the advertising identifier");
}

void LocalAdvertService::initialize(const std::string& gameId, bool testMode) {
    // An empty identifier is refused on its own, because all_of is true for an empty range.
    // "12345" passes; "12a45" and "-5" do not.
    const bool digits =
        !gameId.empty() && std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        engine_.log().error(fmt::format("advert service: the game identifier \"{}\" is not a string of decimal digits; "
                                        "no adverts this run",
                                        gameId));
        return;
    }
    gameId_ = gameId;
    initialized_ = true;
    engine_.log().info(fmt::format("advert service: ready for game {}{}", gameId, testMode ? " (test mode)" : ""));
}

bool LocalAdvertService::configured(const std::string& placementId) const {
    return std::find(placements_.begin(), placements_.end(), placementId) != placements_.end();
}

PlacementState LocalAdvertService::placementState(const std::string& placementId) const {
    if (!initialized_ || !configured(placementId)) return PlacementState::NotAvailable;
    // One player serves all placements, so while it is there each configured placement waits, not
    // just the one being shown.
    if (player_.get()) return PlacementState::Waiting;
    return PlacementState::Ready;
}

void LocalAdvertService::load(const std::string& placementId) {
    if (!initialized_) return;
    if (!configured(placementId)) {
        const std::string message = fmt::format("no placement \"{}\"", placementId);
        listeners_.each([&](AdvertListener& l) { l.onAdvertError(message); });
        return;
    }
    listeners_.each([&](AdvertListener& l) { l.onAdvertReady(placementId); });
}

void LocalAdvertService::show(const std::string& placementId) {
    const PlacementState state = placementState(placementId);
    if (state != PlacementState::Ready) {
        const std::string message =
            fmt::format("placement \"{}\" cannot be shown: {}", placementId, placementStateName(state));
        listeners_.each([&](AdvertListener& l) { l.onAdvertError(message); });
        // The finish follows the error so that a listener waiting for the end of this placement
        // still gets one, though no start was announced.
        listeners_.each([&](AdvertListener& l) { l.onAdvertFinish(placementId, ShowResult::Failed); });
        return;
    }
    // The identifier is captured by value, since the caller's string may be gone by the time the
    // advert ends.
    auto ended = [this, placementId](ShowResult r) { finished(placementId, r); };
    AdvertPlayer* p = scene_.empty() ? nullptr : AdvertPlayer::openScene(engine_, scene_, placementId, seconds_, ended);
    // Used both when no scene is set and when openScene gives back null.
    if (!p) p = &AdvertPlayer::open(engine_, placementId, seconds_, ended);
    player_ = p;
    listeners_.each([&](AdvertListener& l) { l.onAdvertStart(placementId); });
}

void LocalAdvertService::finished(const std::string& placementId, ShowResult result) {
    // Cleared before the listeners hear of it, so one that asks for the state or shows the next
    // advert from onAdvertFinish finds the placement Ready instead of Waiting.
    player_.reset();
    listeners_.each([&](AdvertListener& l) { l.onAdvertFinish(placementId, result); });
}

}  // namespace hm

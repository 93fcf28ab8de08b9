/*
 * Runs one advert from request to outcome. Beginning the state picks the placement, asks for a
 * load and tries to show it; if that cannot be done, the state fails at once. Otherwise the
 * outcome arrives later through onAdvertFinish, which sets one of the two flags and follows the
 * link.
 */
#include "services/StateVideoAds.h"

#include <fmt/core.h>

#include "platform/core/Engine.h"

namespace hm {

void StateVideoAds::onStateBegin() {
    VIDEO_PLACEMENT_ID = rewardedParameter.value() ? "rewardedVideo" : "video";
    ShowMovieAd();
    // Registered after the show was asked for, on every begin; the service keeps a listener once.
    if (auto* adverts = engine().service<AdvertService>()) {
        // The service takes an AdvertListener, which is a separate base, so the shared pointer is
        // first cast back to this class. It shares ownership with the existing owner instead of
        // starting a second count.
        auto self = std::static_pointer_cast<StateVideoAds>(shared_from_this());
        adverts->addListener(std::shared_ptr<AdvertListener>(self));
    }
}

void StateVideoAds::fail() {
    // The flag is set before the transition, so that the next state can already read it.
    failurePrameter.set(true);
    transition(nextState);
}

void StateVideoAds::LoadMovieAD() {
    auto* adverts = engine().service<AdvertService>();
    if (adverts && adverts->isReady()) {
        adverts->load(VIDEO_PLACEMENT_ID);
        return;
    }
    engine().log().warning("広告全体の準備が出来ていません");
    fail();
}

void StateVideoAds::ShowMovieAd() {
    LoadMovieAD();
    auto* adverts = engine().service<AdvertService>();
    if (!adverts || !adverts->isReady()) {
        engine().log().warning("動画広告の準備が出来ていません");
        fail();
        return;
    }
    // The service being ready does not mean this placement is: its own state decides, and anything
    // other than Ready counts as a failure.
    const PlacementState state = adverts->placementState(VIDEO_PLACEMENT_ID);
    if (state == PlacementState::Ready) {
        adverts->show(VIDEO_PLACEMENT_ID);
        return;
    }
    engine().log().warning(
        fmt::format("{0}の準備が出来ていません。現在の状態 : {1}", VIDEO_PLACEMENT_ID, placementStateName(state)));
    fail();
}

void StateVideoAds::onAdvertReady(const std::string& placementId) { engine().log().info(placementId + "の準備が完了"); }

void StateVideoAds::onAdvertError(const std::string& message) { engine().log().info("広告でエラー発生 : " + message); }

void StateVideoAds::onAdvertStart(const std::string& placementId) { engine().log().info(placementId + "の広告が開始"); }

void StateVideoAds::onAdvertFinish(const std::string& placementId, ShowResult result) {
    engine().log().info(placementId + "の表示終了");
    // Whatever placement finished is taken as this behaviour's advert.
    switch (result) {
        case ShowResult::Failed:
            engine().log().warning("広告の表示失敗");
            fail();
            break;
        // A skipped advert earns nothing, so it takes the same path as a failed one.
        case ShowResult::Skipped:
            engine().log().info("広告スキップ");
            fail();
            break;
        case ShowResult::Finished:
            engine().log().info("広告の表示成功");
            successPrameter.set(true);
            transition(nextState);
            break;
        // Any other result sets no flag and leaves the state where it is.
        default: break;
    }
}

}  // namespace hm

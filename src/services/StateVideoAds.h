// A state behaviour that shows one video advert when its state begins and, once the outcome is known,
// sets the success or the failure flag and follows its link.
#pragma once
#include <string>

#include "platform/services/AdvertService.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

// Joins a graph state to the advert service: the graph starts it through onStateBegin, and the
// service reports back through the listener methods. The outcome leaves by two separate flags and
// a single link, so the graph must read the flags to tell success from failure.
class StateVideoAds : public StateBehaviour, public AdvertListener {
    HM_CLASS(StateVideoAds)
public:
    BoolParameterReference rewardedParameter;
    // Both flags are set to true here and not cleared, so a value from an earlier advert stays
    // until other code resets it.
    BoolParameterReference successPrameter;
    BoolParameterReference failurePrameter;
    StateLink nextState;
    template <class F> void fields(F& f) {
        f("rewardedParameter", rewardedParameter, "true: show the rewarded video; false: the plain video");
        f("successPrameter", successPrameter, "set true when an advert was watched to the end");
        f("failurePrameter", failurePrameter, "set true when no advert could be shown, or it failed or was skipped");
        f("nextState", nextState, "the state to move to once the outcome is known");
    }

    StateVideoAds() = default;
    // Copies the settings but not the placement id, which onStateBegin chooses again. The listener
    // base starts fresh, and the copy registers itself when its own state begins.
    StateVideoAds(const StateVideoAds& o)
        : StateBehaviour(o),
          AdvertListener(),
          rewardedParameter(o.rewardedParameter),
          successPrameter(o.successPrameter),
          failurePrameter(o.failurePrameter),
          nextState(o.nextState) {}

    void onStateBegin() override;
    void ShowMovieAd();
    void LoadMovieAD();

    void onAdvertReady(const std::string& placementId) override;
    void onAdvertError(const std::string& message) override;
    void onAdvertStart(const std::string& placementId) override;
    void onAdvertFinish(const std::string& placementId, ShowResult result) override;

    const std::string& placementId() const { return VIDEO_PLACEMENT_ID; }

private:
    void fail();
    std::string VIDEO_PLACEMENT_ID;
};

}  // namespace hm

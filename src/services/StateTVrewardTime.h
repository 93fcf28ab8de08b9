// Records a rewarded video watched to the end: when its state begins, the video button's controller
// takes the reward time now and saves it. The button shows the bonus once its controller is created
// again (the main screen loaded anew).
#pragma once
#include "platform/core/Ref.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "services/TVrewardController.h"

namespace hm {

class StateTVrewardTime : public StateBehaviour {
    HM_CLASS(StateTVrewardTime)
public:
    Ref<TVrewardController> controller;
    template <class F> void fields(F& f) {
        f("controller", controller, "the video button's controller, which takes the reward time now");
    }

    void onStateBegin() override;
};

}  // namespace hm

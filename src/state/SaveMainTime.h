// Writes the current time as the save time, for the first start: the seed spawner measures the time
// away from it, so it must exist before the main screen first opens.
#pragma once
#include "platform/graphs/fsm/StateBehaviour.h"
#include "state/UserData.h"

namespace hm {

class SaveMainTime : public StateBehaviour {
    HM_CLASS(SaveMainTime)
public:
    Ref<UserData> userData;

    template <class F> void fields(F& f) {
        f("userData", userData, "the player-state holder whose save time is written");
    }

    void onStateBegin() override {
        if (UserData* holder = userData.get()) holder->SaveDateTime();
    }
};

}  // namespace hm

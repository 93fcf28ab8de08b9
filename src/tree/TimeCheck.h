// Shows a seed's remaining grow time as minutes and seconds, when its state begins.
#pragma once
#include <string>

#include "platform/ParameterReference.h"
#include "platform/RichText.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class TimeCheck : public StateBehaviour {
    HM_CLASS(TimeCheck)
public:
    Ref<RichText> TimeText;
    GameObjectParameterReference SeedParameter;

    template <class F> void fields(F& f) {
        f("TimeText", TimeText);
        f("SeedParameter", SeedParameter);
    }

    void onStateBegin() override;
    const std::string& shown() const { return remainingTime; }

private:
    std::string remainingTime;
};

}  // namespace hm

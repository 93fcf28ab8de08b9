#include "tree/TimeCheck.h"

#include "platform/Engine.h"
#include "tree/TimeSeed.h"

namespace hm {

void TimeCheck::onStateBegin() {
    GameObject* seed = SeedParameter.value();
    TimeSeed* timer = seed ? seed->getComponent<TimeSeed>() : nullptr;
    if (!timer) return;
    remainingTime = timer->GetLimitTime().format("mm':'ss");
    if (!TimeTextTag.empty())
        if (GameObject* label = engine().findWithTag(TimeTextTag)) TimeText = label->getComponent<RichText>();
    if (TimeText) TimeText->setText(remainingTime);
}

}  // namespace hm

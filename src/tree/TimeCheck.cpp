#include "tree/TimeCheck.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "tree/TimeSeed.h"

namespace hm {

void TimeCheck::show() {
    GameObject* seed = SeedParameter.value();
    TimeSeed* timer = seed ? seed->getComponent<TimeSeed>() : nullptr;
    if (!timer) return;
    const TimeSpan left = timer->GetLimitTime();
    // An hour or more left shows the hours in front ("3:25:00"): minutes alone would read 3 h 25 min as
    // "25:00", a plainly wrong time.
    const long long hours = std::llabs(left.ticks) / TimeSpan::TicksPerHour;
    remainingTime = hours > 0 ? fmt::format("{}:{}", hours, left.format("mm':'ss")) : left.format("mm':'ss");
    if (!TimeTextTag.empty())
        if (GameObject* label = engine().findWithTag(TimeTextTag)) TimeText = label->getComponent<RichText>();
    if (TimeText && TimeText->text != remainingTime) TimeText->setText(remainingTime);
}

}  // namespace hm

// A flowchart command that sends one analytics event with one value, then lets the flowchart go on.
#pragma once
#include <string>

#include "platform/services/AnalyticsService.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class FlowAnalyticsCustomEvent : public Command {
    HM_CLASS(FlowAnalyticsCustomEvent)
public:
    std::string CustomName;
    std::string Key;
    template <class F> void fields(F& f) {
        f("CustomName", CustomName, "the event sent");
        f("Key", Key, "its one key");
    }

    void onEnter() override;

private:
    // Nothing sets it: the event's one value is always false.
    bool Check = false;
    AnalyticsValues dictionary;
};

}  // namespace hm

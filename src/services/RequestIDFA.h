// A flowchart command that asks the system for permission to use the advertising identifier and goes on
// at once, without waiting for the answer. The answer, when it comes, is passed to the advert service.
#pragma once
#include "platform/graphs/flow/Command.h"

namespace hm {

class RequestIDFA : public Command {
    HM_CLASS(RequestIDFA)
public:
    void onEnter() override;
};

}  // namespace hm

// A flowchart command that asks the system for the advertising identifier and goes on at once, without
// waiting for the answer. On a build without one the request does nothing.
#pragma once
#include "platform/flow/Command.h"

namespace hm {

class RequestIDFA : public Command {
    HM_CLASS(RequestIDFA)
public:
    void onEnter() override;
};

}  // namespace hm

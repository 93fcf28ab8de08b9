// The reset of all progress as a flowchart command.
#pragma once
#include "platform/flow/Command.h"
#include "state/FormatData.h"

namespace hm {

class FormatDataFlow : public Command {
    HM_CLASS(FormatDataFlow)
public:
    void onEnter() override;

private:
    // Its own reset component, pointed at the five containers of the player-state holder when it runs.
    FormatData formatData;
};

}  // namespace hm

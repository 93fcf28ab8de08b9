// The reset of all progress as a flowchart command.
#pragma once
#include "platform/graphs/flow/Command.h"
#include "state/FormatData.h"

namespace hm {

class Engine;
class UserData;

// The player-state holder of the loaded scenes, or none.
UserData* findUserData(Engine& engine);
// Points `reset` at the holder's five containers and resets them.
void resetHolderContainers(FormatData& reset, const UserData& holder);

class FormatDataFlow : public Command {
    HM_CLASS(FormatDataFlow)
public:
    void onEnter() override;

private:
    // Its own reset component, pointed at the five containers of the player-state holder when it runs.
    FormatData formatData;
};

}  // namespace hm

// Starts the advert service before its first frame, with the game's identifier from the service settings.
#pragma once
#include "platform/core/Component.h"

namespace hm {

class Addformat : public Component {
    HM_CLASS(Addformat)
public:
    void start() override;
};

}  // namespace hm

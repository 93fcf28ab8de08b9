// The local advert player: a full-screen panel over everything with a countdown on the UTC clock and a
// skip button. It tells its service how the advert ended; the service takes the panel away.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/AdvertService.h"

namespace hm {

class AdvertPlayer : public Component {
    HM_CLASS(AdvertPlayer)
public:
    using Ended = std::function<void(ShowResult)>;

    // Builds the panel as a new root of the persistent scene and starts the countdown now.
    static AdvertPlayer& open(Engine& engine, const std::string& placementId, int seconds, Ended ended);

    void update() override;
    // The skip button's action: the advert ends as skipped.
    void skip();
    // Forgets whom to tell: the service is going away.
    void detach() { ended_ = nullptr; }

    int secondsLeft() const;
    const std::string& placementId() const { return placementId_; }

private:
    void end(ShowResult result);
    void refresh();

    std::string placementId_;
    DateTime startedAt_;
    int seconds_ = 0;
    Ref<Label> countdown_;
    Ended ended_;
    bool over_ = false;
};

}  // namespace hm

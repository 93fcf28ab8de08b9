// The local advert player: a full-screen panel over everything with a countdown on the UTC clock and a
// skip button. It tells its service how the advert ended; the service takes the panel away.
#pragma once
#include <functional>

#include "platform/input/Button.h"
#include "platform/core/Component.h"
#include "platform/draw/Label.h"
#include "platform/core/Ref.h"
#include "platform/time/Time.h"
#include "platform/services/AdvertService.h"

namespace hm {

class AdvertPlayer : public Component {
    HM_CLASS(AdvertPlayer)
public:
    using Ended = std::function<void(ShowResult)>;

    // The authored player: the number of seconds left and the skip button.
    Ref<Label> countdown;
    Ref<Button> skipButton;
    template <class F> void fields(F& f) {
        f("countdown", countdown, "the label showing the seconds left");
        f("skipButton", skipButton, "the button that skips the advert");
    }

    AdvertPlayer() = default;
    // A clone plays nothing of its own.
    AdvertPlayer(const AdvertPlayer& o) : Component(o), countdown(o.countdown), skipButton(o.skipButton) {}

    // Builds the panel as a new root of the persistent scene and starts the countdown now.
    static AdvertPlayer& open(Engine& engine, const std::string& placementId, int seconds, Ended ended);
    // Loads the authored player scene in addition and starts its countdown now; the scene goes when the
    // advert ends. None (the scene unloaded again) when it cannot be loaded or holds no player.
    static AdvertPlayer* openScene(Engine& engine, const std::string& sceneName, const std::string& placementId,
                                   int seconds, Ended ended);

    void update() override;
    // The skip button's action: the advert ends as skipped.
    void skip();
    // Forgets whom to tell: the service is going away.
    void detach() { ended_ = nullptr; }

    int secondsLeft() const;
    const std::string& placementId() const { return placementId_; }

private:
    void begin(Engine& engine, const std::string& placementId, int seconds, Ended ended);
    void end(ShowResult result);
    void refresh();

    std::string placementId_;
    // The authored scene the player came with, unloaded at the end; empty for the panel made in code.
    std::string scene_;
    DateTime startedAt_;
    int seconds_ = 0;
    // The panel made in code writes its words itself; an authored one only the number.
    bool counted_ = false;
    Ended ended_;
    bool over_ = false;
};

}  // namespace hm

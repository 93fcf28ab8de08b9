// The share button: hidden when it is created; once something shows it, a tap on it captures the screen
// and, when the picture is on disk, opens the share sheet with it, the game's line and its store link.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Routine.h"

namespace hm {

class ShereButton : public Component {
    HM_CLASS(ShereButton)
public:
    static constexpr const char* kShareText = "『Hollowmere』で新しい触手を収穫";
    static constexpr const char* kImageName = "image.png";
    // The share line in the player's language: kShareText for a Japanese player, else this UI row.
    GameObjectRef impoter;
    int shareTextID = 751;

    template <class F> void fields(F& f) {
        f("impoter", impoter, "the object holding the table registry, for the share line in the player's language");
        f("shareTextID", shareTextID, FieldKind::text("UI"),
          "the UI text id of the share line for a Chinese or English player");
    }

    ShereButton() = default;
    // A clone has no share of its own running.
    ShereButton(const ShereButton& o) : Component(o), impoter(o.impoter), shareTextID(o.shareTextID) {}

    void start() override;
    void update() override;
    // A tap on the button starts a share.
    void onPointerClick() override;

    size_t sharesWaiting() const { return routines_.size(); }

private:
    void StartScreenShot();
    Routine Screenshot();

    std::vector<Routine> routines_;
};

}  // namespace hm

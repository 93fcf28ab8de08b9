// Gives its camera a centred portrait view of the full screen height, whatever the screen's shape: 9:16
// on a phone or tablet held upright, and a wider column on a landscape screen, where the interface over
// it is laid out shorter (SafeAreaPadding) so its text is not shrunk to fit 960 units into a short
// screen. It fits again when the screen changes shape (a phone turned, a window resized), so a game
// turned to landscape looks as one started that way.
#pragma once
#include "platform/core/Component.h"
#include "platform/basics/RuntimeOnly.h"

namespace hm {

class MultiDeviceAspect : public Component {
    HM_CLASS(MultiDeviceAspect)
public:
    // On a landscape screen the interface is laid out this share of its authored height, over a column
    // as much wider: 540 x 800 units of a 540 x 960 design, text 6/5 the size it had at 9:16.
    static constexpr float kLandscapeHeightShare = 5.0f / 6.0f;
    static constexpr float kPortraitAspect = 0.5625f;

    template <class F> void fields(F&) {}
    void start() override;
    void update() override;

private:
    void fit();
    // The screen's size at the last fitting.
    struct Running {
        int width = 0, height = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

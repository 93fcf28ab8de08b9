// Gives its camera a centred portrait 9:16 view of the full screen height, whatever the screen's shape,
// and fits it again when the screen changes shape (a phone turned, a window resized), so a game turned
// to landscape looks as one started that way.
#pragma once
#include "platform/Component.h"
#include "platform/RuntimeOnly.h"

namespace hm {

class MultiDeviceAspect : public Component {
    HM_CLASS(MultiDeviceAspect)
public:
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

// Keeps its interface element over the screen's safe area, fitting it again when the device turns. On a
// canvas it also lays the interface out shorter on a landscape screen (MultiDeviceAspect's share of the
// authored height), so text keeps its size there instead of shrinking with a short screen.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/basics/RuntimeOnly.h"

namespace hm {

class SafeAreaPadding : public Component {
    HM_CLASS(SafeAreaPadding)
public:
    template <class F> void fields(F&) {}
    void update() override;

    DeviceOrientation lastOrientation() const { return postOrientation; }

private:
    // The orientation at the last fitting.
    DeviceOrientation postOrientation = DeviceOrientation::Unknown;
    // The canvas's authored reference height, taken at the first fitting.
    struct Running {
        float authoredHeight = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

// Keeps its interface element over the screen's safe area, fitting it again when the device turns.
#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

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
};

}  // namespace hm

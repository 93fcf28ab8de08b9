// Gives its camera a centred portrait 9:16 view of the full screen height, whatever the screen's shape.
#pragma once
#include "platform/Component.h"

namespace hm {

class MultiDeviceAspect : public Component {
    HM_CLASS(MultiDeviceAspect)
public:
    template <class F> void fields(F&) {}
    void start() override;
};

}  // namespace hm

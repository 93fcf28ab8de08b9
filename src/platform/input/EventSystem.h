// The input-event system: while it is disabled no tap reaches the scene or the interface.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

class EventSystem : public Component {
    HM_CLASS(EventSystem)
public:
    template <class F> void fields(F&) {}

    void awake() override { engine().setInputEnabled(enabled()); }
    // Switches this component and the engine's input together.
    void setInputEnabled(bool on) {
        setEnabled(on);
        if (hasOwner()) engine().setInputEnabled(on);
    }
    bool inputEnabled() const { return hasOwner() ? engine().inputEnabled() : enabled(); }
    void onDestroy() override { engine().setInputEnabled(true); }
};

}  // namespace hm

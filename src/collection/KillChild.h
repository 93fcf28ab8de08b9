// Clears a list when its state begins: every child of Parent goes at the end of the frame.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class KillChild : public StateBehaviour {
    HM_CLASS(KillChild)
public:
    GameObjectRef Parent;

    template <class F> void fields(F& f) { f("Parent", Parent, "every child of it is removed"); }

    void onStateBegin() override;
};

}  // namespace hm

// Clears a list: every child of the content area goes at the end of the frame.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class DestoryContents : public Command {
    HM_CLASS(DestoryContents)
public:
    GameObjectRef parentcon;

    template <class F> void fields(F& f) { f("parentcon", parentcon, "every child of it is removed"); }

    void onEnter() override;
};

}  // namespace hm

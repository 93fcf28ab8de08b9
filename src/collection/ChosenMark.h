// Marks the chosen entry of a list: the mark child of the entry named by the chosen id shows, the
// others' hide. Kept up each frame of its state, since the list is built again after every trade.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class ChosenMark : public StateBehaviour {
    HM_CLASS(ChosenMark)
public:
    IntParameterReference intParameter;
    GameObjectRef List;
    std::string Mark = "Mark";

    template <class F> void fields(F& f) {
        f("intParameter", intParameter, "the id chosen, 0 for none");
        f("List", List, "the parent of the entries, each named by its id");
        f("Mark", Mark, "the name of the child of an entry that marks it chosen");
    }

    void onStateBegin() override { mark(); }
    void onStateUpdate() override { mark(); }

private:
    void mark();
};

}  // namespace hm

// On a creature's encyclopedia page, what a creature made by synthesis is made from: the two families
// whose seed and fed creature give its family. A creature the tree drops has none: the line hides.
#pragma once
#include "platform/core/GameObject.h"
#include "platform/params/ParameterReference.h"
#include "platform/draw/RichText.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class MadeFromText : public StateBehaviour {
    HM_CLASS(MadeFromText)
public:
    IntParameterReference intParameter;
    GameObjectRef impoter;
    GameObjectRef Line;
    Ref<RichText> Text;

    template <class F> void fields(F& f) {
        f("intParameter", intParameter, "the creature on the page");
        f("impoter", impoter, "the object holding the table registry, for the families and their words");
        f("Line", Line, "shown only for a creature made by synthesis");
        f("Text", Text, "shows the two families it is made from");
    }

    void onStateBegin() override;
};

}  // namespace hm

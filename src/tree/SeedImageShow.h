// Shows the picture held in a seed's "Image" on the seed's own sprite renderer, so a tap on the
// picture still lands on the seed.
#pragma once
#include "platform/ParameterContainer.h"
#include "platform/SpriteRenderer.h"
#include "platform/fsm/StateBehaviour.h"

namespace hm {

class SeedImageShow : public StateBehaviour {
    HM_CLASS(SeedImageShow)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    Ref<SpriteRenderer> renderer;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer);
        f("renderer", renderer);
    }

    void onStateBegin() override;
};

}  // namespace hm

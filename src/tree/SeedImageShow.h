// Shows the picture held in a seed's "Image" on the seed's own sprite renderer, so a tap on the
// picture still lands on the seed. A picture that is a strip animation plays on the seed's own strip
// player, so the seed keeps one renderer (and its taps) through every stage.
#pragma once
#include "platform/params/ParameterContainer.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/draw/SpriteStripAnimation.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "state/SeedParameters.h"

namespace hm {

class SeedImageShow : public StateBehaviour {
    HM_CLASS(SeedImageShow)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    Ref<SpriteRenderer> renderer;
    // The seed's strip player; switched off while a still picture shows.
    Ref<SpriteStripAnimation> animation;

    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, SeedParameters::shown,
          "the seed's container; its Image is the picture shown");
        f("renderer", renderer, "the seed's own sprite renderer, which shows the picture");
        f("animation", animation, "the seed's strip player; switched off while a still picture shows");
    }

    void onStateBegin() override;
};

}  // namespace hm

// Leaves the picture in the seed's "Image" where the seed lies, as an object of its own that plays its
// strip once and then goes: the get strip of a harvest goes on after the harvested seed has gone, so the
// harvest itself counts at the tap.
#pragma once
#include "platform/params/ParameterContainer.h"
#include "platform/draw/SpriteStripAnimation.h"
#include "platform/graphs/fsm/StateBehaviour.h"
#include "state/SeedParameters.h"

namespace hm {

class SeedGetEffect : public StateBehaviour {
    HM_CLASS(SeedGetEffect)
public:
    Ref<hm::ParameterContainer> ParameterContainer;
    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, SeedParameters::shown,
          "the seed's container; its Image is the picture left behind");
    }

    void onStateBegin() override;
};

// Removes its object once the strip on it has played (or at once, with no strip to play).
class RemoveAfterStrip : public Component {
    HM_CLASS(RemoveAfterStrip)
public:
    void update() override;
};

}  // namespace hm

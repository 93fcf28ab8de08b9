// A further tree picture under the tree, at this component's own place, sized by level. An event's
// picture may also pass: tinted, it grows, rises and fades over `seconds`, then goes (0: it stays); and
// it may stand over the tree's own picture, wherever the level puts that (alongTree).
#pragma once
#include "platform/basics/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/params/ParameterContainer.h"
#include "tree/WoodSystem.h"

namespace hm {

class WoodEventImage : public Component {
    HM_CLASS(WoodEventImage)
public:
    GameObjectRef woods;
    Ref<ParameterContainer> imageParameterContainer;
    Color tint;
    float seconds = 0;
    float grow = 1;
    float rise = 0;
    bool alongTree = false;

    template <class F> void fields(F& f) {
        f("woods", woods, "the tree object; the picture is placed under it");
        f("imageParameterContainer", imageParameterContainer, "the container of tree pictures wood1, wood2, ...");
        f("tint", tint, "the colour laid on the picture");
        f("seconds", seconds, "seconds of scaled time the picture lasts, fading out; 0: it stays");
        f("grow", grow, "its size at the end against the start's");
        f("rise", rise, "units it moves up by the end");
        f("alongTree", alongTree, "its own position counts from where the tree's picture stands at this level");
    }

    void start() override { SetWoodImage(); }
    void update() override;
    // The passing picture goes with its event.
    void onDestroy() override;
    void SetWoodImage();
    GameObject* choiceWoodImage();
    // The picture placed, while it is there.
    GameObject* placed() const { return running_.placed.get(); }

private:
    Ref<WoodSystem> woodSystem;
    GameObjectRef transform;
    // A clone has placed nothing of its own.
    struct Running {
        GameObjectRef placed;
        Vector3 from, scale;
        double elapsed = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

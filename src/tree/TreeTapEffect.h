// The tree answers a tap: it squashes down and springs back, and a few sparks of spirit light fly off
// its crown and fade. The sparks leave in a fixed fan that turns a little with every tap, so the game's
// random draws (which decide the seeds) stay the same whether the player taps the tree or not.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/basics/Math.h"

namespace hm {

class TreeTapEffect : public Component {
    HM_CLASS(TreeTapEffect)
public:
    // Taps on this object play the effect.
    GameObjectRef tapArea;
    // The object that squashes (the tree, with its pictures below it).
    GameObjectRef target;
    // The world height that stays put while the tree squashes: the ground under it.
    float groundY = 0;
    float squash = 0.08f;
    float seconds = 0.25f;
    // A spark: a template with a sprite renderer, cloned per spark.
    GameObjectRef spark;
    int sparks = 6;
    float sparkSeconds = 0.7f;
    float sparkSpeed = 2.5f;
    // Where the sparks start, from the target's place.
    Vector3 sparkFrom;

    template <class F> void fields(F& f) {
        f("tapArea", tapArea, "taps on this object play the effect");
        f("target", target, "the object that squashes (the tree with its pictures)");
        f("groundY", groundY, "the world height that stays put while the tree squashes");
        f("squash", squash, "how much it squashes at the tap: 0.08 is 8% wider and lower");
        f("seconds", seconds, "how long the squash and spring back take");
        f("spark", spark, "a template with a sprite renderer, cloned per spark");
        f("sparks", sparks, "sparks per tap");
        f("sparkSeconds", sparkSeconds, "how long a spark flies and fades");
        f("sparkSpeed", sparkSpeed, "how fast a spark flies, world units a second");
        f("sparkFrom", sparkFrom, "where the sparks start, from the target's place");
    }

    void start() override;
    void update() override;
    void onDestroy() override;
    void play();

    bool squashing() const { return running_.squashLeft > 0; }
    size_t sparksFlying() const { return running_.flying.size(); }

private:
    struct Spark {
        GameObjectRef object;
        Vector3 velocity;
        double age = 0;
    };
    void setSquash(float amount);

    struct Running {
        int clickedId = 0;
        double squashLeft = 0;
        Vector3 restPosition, restScale{1, 1, 1};
        std::vector<Spark> flying;
        int taps = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

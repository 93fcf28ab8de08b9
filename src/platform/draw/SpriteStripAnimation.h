// Plays a horizontal strip of equal frames (frame i at x = i · frame width) on the sprite renderer of
// its own object, by setting the renderer's source rectangle. It runs on the engine's scaled time, so a
// time scale of 0 holds it where it is.
#pragma once
#include "platform/core/Component.h"
#include "platform/basics/Math.h"

namespace hm {

class SpriteRenderer;

class SpriteStripAnimation : public Component {
    HM_CLASS(SpriteStripAnimation)
public:
    int frameCount = 8;
    float framesPerSecond = 12;
    // Loops for ever, or plays once and holds the last frame.
    bool loop = true;
    // One frame in pixels; 0 takes the picture's width over frameCount, and its full height.
    Vector2 frameSize;

    template <class F> void fields(F& f) {
        f("frameCount", frameCount, "frames in the strip");
        f("framesPerSecond", framesPerSecond, "frames shown a second of scaled time");
        f("loop", loop, "loop for ever, or play once and hold the last frame");
        f("frameSize", frameSize, "one frame's size in the picture, in pixels");
    }

    // The frame shown now, from 0.
    int frame() const;
    // A once-animation has shown its last frame for that frame's full time.
    bool finished() const { return finished_; }
    // Plays again from the first frame.
    void restart();

    void start() override;
    void update() override;

private:
    void apply();
    double elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace hm

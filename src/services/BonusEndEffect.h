// The camera glitch that marks the end of a video bonus, through whatever camera effects the engine
// was given. Nothing happens when it has none.
#pragma once

namespace hm {

class Engine;

// The camera glitch, as the engine's camera effects offer it.
class GlitchEffect {
public:
    virtual ~GlitchEffect() = default;
    virtual void Glitch(float seconds) = 0;
};

void startBonusEndEffect(Engine& engine, float seconds);

}  // namespace hm

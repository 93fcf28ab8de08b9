/*
 * Passes the length in seconds to the engine's GlitchEffect service, if there is one.
 */
#include "services/BonusEndEffect.h"

#include "platform/Engine.h"

namespace hm {

void startBonusEndEffect(Engine& engine, float seconds) {
    if (GlitchEffect* effect = engine.service<GlitchEffect>()) effect->Glitch(seconds);
}

}  // namespace hm

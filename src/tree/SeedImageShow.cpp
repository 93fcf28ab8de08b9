/*
 * Copies the look of the Image template onto the seed's own components, leaving the template
 * untouched. With no renderer or no picture, whatever showed before stays.
 */
#include "tree/SeedImageShow.h"
#include "state/SeedParameters.h"

namespace hm {

void SeedImageShow::onStateBegin() {
    GameObject* image = nullptr;
    if (hm::ParameterContainer* p = ParameterContainer.get()) p->tryGetObject(SeedParameters::Image, image);
    SpriteRenderer* picture = image ? image->getComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !picture) return;
    renderer->sprite = picture->sprite;
    renderer->color = picture->color;
    auto* strip = image->getComponent<SpriteStripAnimation>();
    if (SpriteStripAnimation* player = animation.get()) {
        if (!strip) {
            // Otherwise the previous stage's strip would go on playing over the still picture.
            player->setEnabled(false);
            return;
        }
        player->frameCount = strip->frameCount;
        player->framesPerSecond = strip->framesPerSecond;
        player->loop = strip->loop;
        player->frameSize = strip->frameSize;
        player->setEnabled(true);
        // Restarted after the new values are in, so the strip begins at its first frame even if
        // the player was already running.
        player->restart();
    } else if (strip && strip->frameSize.x > 0 && strip->frameSize.y > 0) {
        // With no player the strip's first frame stands still, rather than the whole strip showing.
        renderer->sprite.source = {0, 0, strip->frameSize.x, strip->frameSize.y};
    }
}

}  // namespace hm

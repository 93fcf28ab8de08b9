/*
 * Counts the tagged seeds that are grown and not yet asked, shows the button from that count every
 * frame, and on a press sets the asking boolean on each of them. The harvest itself is left to the
 * seed.
 */
#include "tree/HarvestAll.h"

#include "platform/core/Engine.h"
#include "platform/params/ParameterContainer.h"
#include "state/SeedParameters.h"

namespace hm {

namespace {
// A seed grown and not yet asked: asked, it harvests itself within a frame.
bool waitingForHarvest(GameObject* seed, const std::string& asked) {
    auto* p = seed->getComponent<ParameterContainer>();
    bool grown = false, already = false;
    if (p) {
        p->tryGetBool(SeedParameters::TimeUP, grown);
        p->tryGetBool(asked, already);
    }
    return p && grown && !already && !seed->pendingDestroy();
}
}  // namespace

void HarvestAll::start() {
    if (Button* b = button.get()) {
        // The button subscribed to is kept with the id, so onDestroy unsubscribes from that one
        // even if the field has changed since.
        running_.listened = b;
        running_.clickId = b->onClick.subscribe([this] { harvestAll(); });
    }
    showButton();
}

void HarvestAll::onDestroy() {
    if (running_.clickId)
        if (Button* b = running_.listened.get()) b->onClick.unsubscribe(running_.clickId);
    running_.clickId = 0;
}

void HarvestAll::update() { showButton(); }

int HarvestAll::grownSeeds() const {
    int n = 0;
    for (GameObject* seed : engine().findAllWithTag(Tag))
        if (waitingForHarvest(seed, ParameterName)) ++n;
    return n;
}

void HarvestAll::harvestAll() {
    for (GameObject* seed : engine().findAllWithTag(Tag))
        if (waitingForHarvest(seed, ParameterName)) seed->getComponent<ParameterContainer>()->setBool(ParameterName, true);
    // Seeds just asked no longer count, so the button can hide at once instead of at the next
    // update.
    showButton();
}

void HarvestAll::showButton() {
    Button* b = button.get();
    if (!b) return;
    const bool show = grownSeeds() >= minimum;
    if (b->gameObject().activeSelf() != show) b->gameObject().setActive(show);
}

}  // namespace hm

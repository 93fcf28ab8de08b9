/*
 * Keeps one shared reference to the review component and hands review requests to the store
 * service. Instance() reuses the known component, or searches the loaded scenes, or creates one,
 * in that order.
 */
#include "services/InReview.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/StoreReview.h"

namespace hm {

Ref<InReview> InReview::instance;

InReview* InReview::Instance(Engine& engine) {
    // Only a component of this engine counts: an earlier run's that is still alive is not ours.
    if (InReview* known = instance.get(); known && &known->engine() != &engine) instance.reset();
    if (!instance.get()) {
        InReview* found = nullptr;
        for (Scene* s : engine.scenes()) {
            if (!s->isLoaded()) continue;
            for (auto& root : s->roots())
                root->forEachInTree([&](GameObject& o) {
                    // The walk goes on after a match, so the first test keeps the earliest one.
                    // Inactive or dying objects and disabled components do not count as found.
                    if (!found && o.activeInHierarchy() && !o.pendingDestroy())
                        if (auto* r = o.getComponent<InReview>(); r && r->enabled()) found = r;
                });
            if (found) break;
        }
        if (!found) found = &engine.activeScene().createObject(kClassName).addComponent<InReview>();
        instance = found;
    }
    InReview* review = instance.get();
    if (!review) engine.log().error("Not Found StoreReviewManager.");
    return review;
}

// A missing store service and a refused request end in the same warning.
void InReview::RequestReview() {
    auto* store = engine().service<StoreReview>();
    if (!store || !store->requestReview()) engine().log().warning("This platform is not support RequestReview.");
}

}  // namespace hm

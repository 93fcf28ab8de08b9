/*
 * Listens to the engine's clicks and, on a hit, starts a squash and a burst of sparks that
 * update() then carries forward. Both run on the engine's delta time. The resting shape taken in
 * play() is what every squash is computed from and returns to.
 */
#include "tree/TreeTapEffect.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/draw/SpriteRenderer.h"

namespace hm {

void TreeTapEffect::start() {
    running_.clickedId = engine().clicked().subscribe([this](GameObject& hit) {
        if (&hit == tapArea.get()) play();
    });
}

void TreeTapEffect::onDestroy() {
    // The subscribed callback holds this component's pointer, so it must not outlive it.
    if (running_.clickedId && hasOwner()) engine().clicked().unsubscribe(running_.clickedId);
    running_.clickedId = 0;
    for (Spark& s : running_.flying)
        if (GameObject* o = s.object.get()) engine().destroy(*o);
    running_.flying.clear();
}

void TreeTapEffect::play() {
    if (GameObject* t = target.get()) {
        // A tap during a squash starts it again from the tree's resting shape.
        if (running_.squashLeft <= 0) {
            // Taken only at rest: reading it in mid-squash would make the squashed shape the new
            // normal, and the tree would shrink with quick taps.
            running_.restPosition = t->transform().localPosition;
            running_.restScale = t->transform().localScale;
        }
        running_.squashLeft = seconds;
        setSquash(1);
    }
    GameObject* templ = spark.get();
    GameObject* t = target.get();
    if (!templ || !t || sparks <= 0) return;
    const Vector3 from = running_.restPosition + sparkFrom;
    const double turn = 0.37 * running_.taps++;
    // With 6 sparks the middle angles run from 45 to 135 degrees in steps of 18, each swayed by at
    // most 0.15 radians.
    for (int i = 0; i < sparks; ++i) {
        // An upward fan from ten to two o'clock.
        const double a = std::numbers::pi * (0.2 + 0.6 * (i + 0.5) / sparks) + 0.15 * std::sin(turn + i);
        // The factor stays between 0.5 and 1, so a sparkSpeed of 2.5 gives 1.25 to 2.5.
        const float speed = sparkSpeed * float(0.75 + 0.25 * std::cos(turn * 1.7 + i * 2.1));
        GameObject& o = engine().instantiate(*templ, from);
        running_.flying.push_back({&o, {float(std::cos(a)) * speed, float(std::sin(a)) * speed, 0}, 0});
    }
}

void TreeTapEffect::setSquash(float amount) {
    GameObject* t = target.get();
    if (!t) return;
    // Wider and lower at once, easing back as the squash runs out.
    const float k = squash * amount;
    Transform& tr = t->transform();
    tr.localScale = {running_.restScale.x * (1 + k), running_.restScale.y * (1 - k), running_.restScale.z};
    tr.localPosition = running_.restPosition;
    // With groundY 0, a resting height of 2 and k 0.08, the tree sits at 1.84.
    tr.localPosition.y = groundY + (running_.restPosition.y - groundY) * (1 - k);
}

void TreeTapEffect::update() {
    const double dt = engine().deltaTime();
    if (running_.squashLeft > 0) {
        running_.squashLeft -= dt;
        // Clamped to 0 at the end, so the last call puts back the exact resting shape. Halfway
        // through, x is 0.5 and the squash a quarter of its full amount.
        const float x = running_.squashLeft > 0 ? float(running_.squashLeft / seconds) : 0.f;
        setSquash(x * x);
    }
    for (size_t i = 0; i < running_.flying.size();) {
        Spark& s = running_.flying[i];
        GameObject* o = s.object.get();
        s.age += dt;
        if (!o || s.age >= sparkSeconds) {
            if (o) engine().destroy(*o);
            // The next spark moves into this index, so i stays put; s is no longer valid after the
            // erase.
            running_.flying.erase(running_.flying.begin() + long(i));
            continue;
        }
        Transform& tr = o->transform();
        tr.localPosition = tr.localPosition + Vector3{s.velocity.x * float(dt), s.velocity.y * float(dt), 0};
        // A little fall, so the sparks arc.
        s.velocity.y -= float(3.0 * dt);
        if (auto* r = o->getComponent<SpriteRenderer>()) r->color.a = float(1 - s.age / sparkSeconds);
        ++i;
    }
}

}  // namespace hm

#include "tree/TreeTapEffect.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace hm {

void TreeTapEffect::start() {
    clickedId_ = engine().clicked().subscribe([this](GameObject& hit) {
        if (&hit == tapArea.get()) play();
    });
}

void TreeTapEffect::onDestroy() {
    if (clickedId_ && hasOwner()) engine().clicked().unsubscribe(clickedId_);
    clickedId_ = 0;
    for (Spark& s : flying_)
        if (GameObject* o = s.object.get()) engine().destroy(*o);
    flying_.clear();
}

void TreeTapEffect::play() {
    if (GameObject* t = target.get()) {
        // A tap during a squash starts it again from the tree's resting shape.
        if (squashLeft_ <= 0) {
            restPosition_ = t->transform().localPosition;
            restScale_ = t->transform().localScale;
        }
        squashLeft_ = seconds;
        setSquash(1);
    }
    GameObject* templ = spark.get();
    GameObject* t = target.get();
    if (!templ || !t || sparks <= 0) return;
    const Vector3 from = restPosition_ + sparkFrom;
    const double turn = 0.37 * taps_++;
    for (int i = 0; i < sparks; ++i) {
        // An upward fan from ten to two o'clock.
        const double a = std::numbers::pi * (0.2 + 0.6 * (i + 0.5) / sparks) + 0.15 * std::sin(turn + i);
        const float speed = sparkSpeed * float(0.75 + 0.25 * std::cos(turn * 1.7 + i * 2.1));
        GameObject& o = engine().instantiate(*templ, from);
        flying_.push_back({&o, {float(std::cos(a)) * speed, float(std::sin(a)) * speed, 0}, 0});
    }
}

void TreeTapEffect::setSquash(float amount) {
    GameObject* t = target.get();
    if (!t) return;
    // Wider and lower at once, easing back as the squash runs out.
    const float k = squash * amount;
    Transform& tr = t->transform();
    tr.localScale = {restScale_.x * (1 + k), restScale_.y * (1 - k), restScale_.z};
    tr.localPosition = restPosition_;
    tr.localPosition.y = groundY + (restPosition_.y - groundY) * (1 - k);
}

void TreeTapEffect::update() {
    const double dt = engine().deltaTime();
    if (squashLeft_ > 0) {
        squashLeft_ -= dt;
        const float x = squashLeft_ > 0 ? float(squashLeft_ / seconds) : 0.f;
        setSquash(x * x);
    }
    for (size_t i = 0; i < flying_.size();) {
        Spark& s = flying_[i];
        GameObject* o = s.object.get();
        s.age += dt;
        if (!o || s.age >= sparkSeconds) {
            if (o) engine().destroy(*o);
            flying_.erase(flying_.begin() + long(i));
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

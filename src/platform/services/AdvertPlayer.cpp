/*
 * Plays a stand-alone advert panel: a countdown that either runs out or is skipped, after which
 * one callback hears the result. The panel is built in code by open() or found in an additively
 * loaded scene by openScene(), and both hand over to begin(), which notes the start time, keeps
 * the callback and wires the skip button. From then on update() redraws the number and watches the
 * clock, while a tap goes to skip(). Both lead to end(), and over_ keeps them from ending the same
 * advert twice.
 */
#include "platform/services/AdvertPlayer.h"

#include <fmt/core.h>

#include <utility>

#include "platform/input/Button.h"
#include "platform/draw/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"
#include "platform/core/Scene.h"

namespace hm {

namespace {

Transform stretched() {
    Transform t;
    t.isRect = true;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
    return t;
}

// With both anchors on one point the size delta is the whole size, 480 by 80 for the title.
Transform placed(Vector2 anchor, Vector2 position, Vector2 size) {
    Transform t;
    t.isRect = true;
    t.anchorMin = t.anchorMax = anchor;
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return t;
}

Label& addLabel(GameObject& o, const std::string& text, float size) {
    auto& label = o.addComponent<Label>();
    label.text = text;
    label.fontSize = size;
    label.color = Color::white();
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

}  // namespace

AdvertPlayer& AdvertPlayer::open(Engine& engine, const std::string& placementId, int seconds, Ended ended) {
    Scene& scene = engine.persistentScene();
    GameObject& root = scene.createObject("AdvertPlayer");
    root.transform() = stretched();
    auto& canvas = root.addComponent<Canvas>();
    canvas.renderMode = CanvasMode::ScreenSpaceOverlay;
    // Over every screen of the game.
    canvas.sortingOrder = 10000;

    // The backdrop takes every tap, so nothing under the advert can be pressed while it plays.
    GameObject& backdrop = scene.createObject("Backdrop", &root);
    backdrop.transform() = stretched();
    backdrop.addComponent<Image>().color = {0.05f, 0.05f, 0.08f, 0.92f};

    GameObject& title = scene.createObject("Title", &root);
    title.transform() = placed({0.5f, 0.5f}, {0, 120}, {480, 80});
    addLabel(title, "広告 (" + placementId + ")", 40);

    GameObject& countdown = scene.createObject("Countdown", &root);
    countdown.transform() = placed({0.5f, 0.5f}, {0, 0}, {480, 80});
    Label& countdownLabel = addLabel(countdown, "", 32);

    GameObject& skipObject = scene.createObject("Skip", &root);
    skipObject.transform() = placed({0.5f, 0.5f}, {0, -160}, {240, 72});
    skipObject.addComponent<Image>().color = {0.85f, 0.85f, 0.9f, 1};
    auto& skipButton = skipObject.addComponent<Button>();
    GameObject& skipText = scene.createObject("Text", &skipObject);
    skipText.transform() = stretched();
    addLabel(skipText, "スキップ", 28).color = Color::black();

    auto& player = root.addComponent<AdvertPlayer>();
    // The label, the button and counted_ have to be set before begin(), which subscribes to the
    // button and writes the first text straight away.
    player.countdown = &countdownLabel;
    player.skipButton = &skipButton;
    player.counted_ = true;
    player.begin(engine, placementId, seconds, std::move(ended));
    return player;
}

AdvertPlayer* AdvertPlayer::openScene(Engine& engine, const std::string& sceneName, const std::string& placementId,
                                      int seconds, Ended ended) {
    Scene* scene = engine.loadScene(sceneName, LoadSceneMode::Additive);
    if (!scene) return nullptr;
    AdvertPlayer* player = nullptr;
    for (auto& root : scene->roots())
        root->forEachInTree([&](GameObject& o) {
            // The first player met in the walk is kept; the walk goes on, but later ones are
            // ignored.
            if (!player) player = o.getComponent<AdvertPlayer>();
        });
    if (!player) {
        engine.log().error("advert player: the scene \"" + sceneName + "\" has no AdvertPlayer");
        // Without this the useless scene would stay loaded over the game. A null return also means
        // `ended` will never be called.
        engine.unloadScene(sceneName);
        return nullptr;
    }
    // Tells end() to unload the whole scene rather than destroy only the player's own object.
    player->scene_ = sceneName;
    player->begin(engine, placementId, seconds, std::move(ended));
    return player;
}

// Never ends the advert itself: even with zero seconds the end waits for the first update(), so
// the caller has its player before `ended` can run. over_ is not reset, so a player plays once.
void AdvertPlayer::begin(Engine& engine, const std::string& placementId, int seconds, Ended ended) {
    placementId_ = placementId;
    startedAt_ = engine.utcNow();
    seconds_ = seconds;
    ended_ = std::move(ended);
    if (Button* button = skipButton.get()) {
        // The handler holds the player weakly, so the button neither keeps it alive nor calls into
        // one that is gone. With no button set, only the clock ends the advert.
        std::weak_ptr<Component> weak = weak_from_this();
        button->onClick.subscribe([weak] {
            if (auto p = weak.lock()) static_cast<AdvertPlayer&>(*p).skip();
        });
    }
    refresh();
}

int AdvertPlayer::secondsLeft() const {
    if (!hasOwner()) return seconds_;
    // Worked in ticks: 29.5 s left is 295000000, and adding 9999999 before dividing by 10000000
    // gives 30, while exactly 29 s stays 29.
    const TimeSpan left = TimeSpan::fromSeconds(seconds_) - (engine().utcNow() - startedAt_);
    if (left.ticks <= 0) return 0;
    // Whole seconds, rounded up, so the last second shows 1 and not 0.
    return int((left.ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

void AdvertPlayer::refresh() {
    if (auto* label = countdown.get())
        label->text = counted_ ? fmt::format("あと {} 秒", secondsLeft()) : std::to_string(secondsLeft());
}

void AdvertPlayer::update() {
    if (over_) return;
    refresh();
    // Compares the exact time, which agrees with the label: secondsLeft() reaches 0 at the same
    // tick.
    if (engine().utcNow() - startedAt_ >= TimeSpan::fromSeconds(seconds_)) end(ShowResult::Finished);
}

void AdvertPlayer::skip() {
    if (!over_) end(ShowResult::Skipped);
}

void AdvertPlayer::end(ShowResult result) {
    // Set before anything else, so a skip() or update() set off by the removal or the callback
    // finds the advert already over.
    over_ = true;
    // Gone from the screen before anyone hears of the end, so a listener that opens another advert
    // does not find this one still showing.
    if (hasOwner()) {
        if (scene_.empty()) engine().destroy(gameObject());
        else engine().unloadScene(scene_);
    }
    // The callback is taken out of the member before it runs, so it is called at most once and
    // from a local. After detach() it is empty: the panel still goes, but nobody is told.
    if (auto ended = std::exchange(ended_, nullptr)) ended(result);
}

}  // namespace hm

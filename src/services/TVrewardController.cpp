/*
 * Drives the video button through three states worked out from the saved reward time: bonus, lock,
 * or free to watch. awake() decides the state and sets the bonus flag, start() puts it on the
 * button, and update() counts a running bonus down until it turns into the lock. The lock is not
 * timed while the component lives; it is judged again when the next component is created.
 * SetTVrewardTime stores a new reward time without changing the current state.
 */
#include "services/TVrewardController.h"

#include <fmt/format.h>

#include "data/MasterDataImporter.h"
#include "platform/input/Button.h"
#include "platform/draw/CameraEffects.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveStore.h"
#include "state/SaveLayout.h"

namespace hm {

namespace {

// These names must match the ones SetTVbottonUI looks up, or the load check would test the wrong
// children.
const char* const kChildren[] = {"infoText", "SeeText", "TimeText"};

void show(GameObject* object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

// The count is widened to 64 bits before the multiplication, so the product is not limited to the
// range of int.
TimeSpan TVrewardController::bonusLength() const {
    return TimeSpan::fromTicks(int64_t(bonusTime) * TimeSpan::TicksPerMinute);
}

TimeSpan TVrewardController::waitLength() const {
    return TimeSpan::fromTicks(int64_t(waitTime) * TimeSpan::TicksPerHour);
}

void TVrewardController::awake() {
    // Progress 30 still hides the button and 31 lets the check run. When hidden, the saved time is
    // not read, the three state flags stay false and the bonus flag is left as it was.
    if (IntParameter.value() <= kHiddenUpTo) {
        if (GameObject* button = TVbotton.get()) button->setActive(false);
        return;
    }
    TVrewardCheck();
}

// Chooses one state from the time since the reward. With bonusTime 3 and waitTime 4, two minutes
// gives the bonus, 90 minutes the lock, and five hours a button free to watch. With no saved time
// the button is free at once.
void TVrewardController::TVrewardCheck() {
    const SaveStore* store = engine().service<SaveStore>();
    if (store && loadSavedTime(*store, rewardTime, LastTVrewardTime)) {
        timeSpan = engine().utcNow() - LastTVrewardTime;
        // A reward time ahead of the clock means the clock was set back: that is no bonus, only the
        // lock, which lasts until the clock passes the reward time by the wait again.
        if (timeSpan.ticks >= 0 && timeSpan < bonusLength()) {
            TVreward = true;
            BoolParameter.set(true);
            return;
        }
        // The flag is saved with the main-screen values: one saved during a bonus that has ended since
        // must not pay on for ever.
        BoolParameter.set(false);
        if (timeSpan < waitLength()) {
            TVwait = true;
            return;
        }
    }
    BoolParameter.set(false);
    TVwatch = true;
}

void TVrewardController::start() { SetTVbottonUI(); }

void TVrewardController::update() {
    if (TVreward) countdown();
}

std::string TVrewardController::inLanguage(int textID, const std::string& japanese) const {
    const MasterDataImporter* registry = MasterDataImporter::From(impoter);
    return registry ? registry->SystemText(textID, japanese) : japanese;
}

// Called from start() and again when a bonus ends, and looks the children up anew each time. A
// button free to watch is only made pressable; its children stay as the scene set them.
void TVrewardController::SetTVbottonUI() {
    GameObject* button = TVbotton.get();
    if (!button) return;
    GameObject* info = button->findChild("infoText");
    GameObject* see = button->findChild("SeeText");
    GameObject* time = button->findChild("TimeText");
    infoText = info ? info->getComponent<RichText>() : nullptr;
    timeText = time ? time->getComponent<RichText>() : nullptr;
    Button* press = button->getComponent<Button>();

    if (TVwatch && press) press->interactable = true;
    if (TVwait) {
        show(see, false);
        show(time, true);
        show(info, true);
        if (infoText) infoText->setText(inLanguage(waitTextID, "視聴可能まで"));
        // Must come before the text is set, since it fills WaitTime.
        CalWaitTime();
        if (timeText) timeText->setText(WaitTime);
        if (press) press->interactable = false;
    }
    if (TVreward) {
        show(see, false);
        show(time, true);
        show(info, true);
        if (infoText) infoText->setText(inLanguage(bonusTextID, "3分間bonus!"));
        if (timeText) timeText->setText(remainingTime);
        if (press) press->interactable = false;
    }
}

void TVrewardController::CalWaitTime() {
    timeSpan = engine().utcNow() - LastTVrewardTime;
    // With waitTime 4 and 90 minutes passed this gives 2:30. update() does not refresh it, so the
    // text keeps the value from when the lock was shown.
    WaitTime = (waitLength() - timeSpan).format("h':'mm");
}

void TVrewardController::countdown() {
    timeSpan = engine().utcNow() - LastTVrewardTime;
    // With bonusTime 3 and 50 seconds passed this gives 02:10.
    remainingTime = (bonusLength() - timeSpan).format("mm':'ss");
    if (timeText) timeText->setText(remainingTime);
    // The clock set back under a running bonus ends it as well: a bonus lasts no longer than it was given.
    if (timeSpan > bonusLength() || timeSpan.ticks < 0) {
        if (CameraEffects* effects = engine().service<CameraEffects>()) effects->play(CameraEffect::Glitch, 1);
        BoolParameter.set(false);
        // The bonus state is cleared before the button is redrawn; otherwise the bonus branch of
        // SetTVbottonUI, which runs last, would write over the lock's words.
        TVreward = false;
        TVwait = true;
        SetTVbottonUI();
    }
}

void TVrewardController::SetTVrewardTime() {
    // The time is taken before the store is looked up, so without a store it is still held in
    // memory but is lost with the component.
    LastTVrewardTime = engine().utcNow();
    SaveStore* store = engine().service<SaveStore>();
    if (!store) {
        engine().log().error(fmt::format("TVrewardController: no save store; \"{}\" not written", savedTimeKey(rewardTime)));
        return;
    }
    saveSavedTime(*store, rewardTime, LastTVrewardTime);
}

void TVrewardController::checkLoaded(std::vector<LoadProblem>& problems) const {
    const GameObject* button = TVbotton.get();
    if (!button) {
        problems.push_back({this, "TVbotton", "no video button"});
        return;
    }
    if (!button->getComponent<Button>()) problems.push_back({this, "TVbotton", "the video button has no Button"});
    for (const char* name : kChildren) {
        const GameObject* child = button->findChild(name);
        if (!child)
            problems.push_back({this, "TVbotton", std::string("the video button has no child \"") + name + "\""});
        else if (name != std::string("SeeText") && !child->getComponent<RichText>())
            problems.push_back({this, "TVbotton", std::string("the child \"") + name + "\" has no RichText"});
    }
}

}  // namespace hm

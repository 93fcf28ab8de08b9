// Coming back after a while: a short summary of what the time away brought (the seeds the tree dropped,
// the creatures grown and ready to harvest and the new kinds among them, the orbs they would fetch at the
// shop, the next spirit's price against the orbs held, how long the tree takes to fill again once they are
// harvested, a video bonus that ran out), shown when the app starts with a save or comes back from the
// background, and put away by a tap. A short absence, or one in which nothing happened, shows nothing.
//
// At a start, what was saved is the "before" (the save time, the saved seeds and bonus flag); on a
// return from the background, what was on screen when the app went away. The "after" is read a few
// frames later, once the tree has caught up on the seeds it owes.
#pragma once
#include <string>

#include "data/ImporterDefault.h"
#include "platform/core/Component.h"
#include "platform/params/ParameterContainer.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/time/Time.h"

namespace hm {

class WelcomeBack : public Component {
    HM_CLASS(WelcomeBack)
public:
    GameObjectRef impoter;
    // Shown with the summary; a tap on it puts it away.
    GameObjectRef panel;
    Ref<RichText> dropped, grown;
    // What the grown seeds bring: new kinds among them, their worth at the shop, the next spirit's price
    // against the orbs held, and the time the tree takes to fill again once they are harvested.
    Ref<RichText> newKinds, worth, nextSpirit, fullAgain;
    // The encyclopedia's flags (new kinds), the main-screen values (orbs, the next price) and the story
    // (spirits welcomed).
    Ref<ParameterContainer> zukan, objectValues, story;
    // Shown only when the video bonus ran out while away.
    GameObjectRef bonusEnded;
    // The video bonus flag.
    BoolParameterReference bonus;
    // Switched on while the summary is still to be read (tagged so that tutorial pages wait for it).
    GameObjectRef pending;
    int minimumAwaySeconds = 600;
    // Frames to wait for the catch-up before the summary is read.
    int settleFrames = 3;

    template <class F> void fields(F& f) {
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("panel", panel, "shown with the summary; a tap on it puts it away");
        f("dropped", dropped, "shows how many seeds dropped while away");
        f("grown", grown, "shows how many grown seeds wait to be harvested");
        f("newKinds", newKinds, "shows how many kinds among them the encyclopedia has not met");
        f("worth", worth, "shows the orbs they would fetch at the shop");
        f("nextSpirit", nextSpirit, "shows the next spirit's price against the orbs held");
        f("fullAgain", fullAgain, "shows how long the tree takes to fill again once they are harvested");
        f("zukan", zukan, "the encyclopedia's flags (Item + id)");
        f("objectValues", objectValues, "the main-screen values: Reisyu, SpritPrice");
        f("story", story, "the story values: Shikigami, the spirits welcomed");
        f("bonusEnded", bonusEnded, "shown only when the video bonus ran out while away");
        f("bonus", bonus, "the video bonus flag");
        f("pending", pending, "on while the summary is still to be read (tutorial pages wait for it)");
        f("minimumAwaySeconds", minimumAwaySeconds, "a shorter absence shows nothing");
        f("settleFrames", settleFrames, "frames to wait for the catch-up before the summary is read");
    }

    WelcomeBack() = default;
    WelcomeBack(const WelcomeBack& o)
        : Component(o), impoter(o.impoter), panel(o.panel), dropped(o.dropped), grown(o.grown), newKinds(o.newKinds),
          worth(o.worth), nextSpirit(o.nextSpirit), fullAgain(o.fullAgain), zukan(o.zukan), objectValues(o.objectValues),
          story(o.story), bonusEnded(o.bonusEnded),
          bonus(o.bonus), pending(o.pending), minimumAwaySeconds(o.minimumAwaySeconds), settleFrames(o.settleFrames) {}

    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    bool showing() const;
    int seedsDropped() const { return running_.droppedCount; }
    int seedsGrown() const { return running_.grownCount; }
    // What the summary last said beyond the counts.
    struct Brought {
        int ready = 0;            // grown seeds waiting to be harvested
        int newKinds = 0;         // kinds among them not yet in the encyclopedia
        int worth = 0;            // orbs they would fetch at the shop
        int price = 0, orbs = 0;  // the next spirit's price, the orbs held
        bool allSpirits = false;  // every spirit has come
        int secondsToFull = 0;    // to fill the tree again once they are harvested
    };
    const Brought& brought() const { return running_.brought; }
    bool bonusRanOut() const { return running_.bonusRanOut; }

private:
    struct Seen {
        DateTime at;
        int seeds = 0, grown = 0;
        bool bonus = false;
    };
    Seen now() const;
    void tapped(GameObject& hit);
    void show(const Seen& before, const Seen& after);
    Brought whatItBrought() const;
    void setPending(bool on);
    void wait();

    struct Running {
        Seen before;
        // Frames left before the summary is read; -1 when none is waited for.
        int waiting = -1;
        int clickedId = 0;
        int droppedCount = 0, grownCount = 0;
        Brought brought;
        bool bonusRanOut = false;
        bool hideAtUpdate = false;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

// The first-run tutorial: pages of the tutorial table shown over the game, each when the player first
// reaches what it explains, one text at a time, a tap going on to the next. A page done sets its bit in
// the progress value, so it is never shown again, and the progress is saved with the scene flags.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "data/ImporterDefault.h"
#include "platform/core/Component.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"

namespace hm {

// What makes a page due.
enum class TutorialCue {
    Start = 0,      // at once
    TaggedFlag = 1, // an active object with tag `tag` has its boolean `name` true (a seed grown)
    AnyFlag = 2,    // some boolean of `container` whose name starts with `name` is true (a creature found)
    ScreenOpen = 3, // the scene `screen` is loaded (the shop, the feeding screen)
};
inline std::span<const char* const> hmEnumNames(TutorialCue) {
    static const char* const names[] = {"Start", "TaggedFlag", "AnyFlag", "ScreenOpen"};
    return names;
}

struct TutorialPage {
    int bit = 0;
    TutorialCue when = TutorialCue::Start;
    std::string tag;
    std::string name;
    Ref<ParameterContainer> container;
    std::string screen;
    // Rows of the tutorial table, shown in this order.
    std::vector<int> texts;

    template <class F> void fields(F& f) {
        f("bit", bit, "the page's bit in the progress value; set once it is done");
        f("when", when, "what makes the page due");
        f("tag", tag, "TaggedFlag: the tag of the objects looked at");
        f("name", name, "TaggedFlag: the boolean that must be true; AnyFlag: the start of the names");
        f("container", container, "AnyFlag: the container looked at");
        f("screen", screen, FieldKind::scene(), "ScreenOpen: the scene that must be loaded");
        f("texts", texts, FieldKind::text("tutorial"), "rows of the tutorial table, shown one tap at a time in this order");
    }
};

class TutorialGuide : public Component {
    HM_CLASS(TutorialGuide)
public:
    IntParameterReference progress;
    GameObjectRef impoter;
    // Shown while a page is up; a tap anywhere on it goes on.
    GameObjectRef panel;
    Ref<RichText> Text;
    // No page starts while an active object carries this tag (another overlay that asks for a tap).
    std::string holdWhileTag;
    std::vector<TutorialPage> pages;
    // True while a page is up (optional), for the graphs that wait on the reader.
    BoolParameterReference showingParameter;

    template <class F> void fields(F& f) {
        f("progress", progress, "the pages done, one bit each (saved with the scene flags)");
        f("impoter", impoter, kImporterDefault, "the object holding the table registry");
        f("panel", panel, "shown while a page is up; a tap anywhere on it goes on");
        f("Text", Text, "the label that shows the page");
        f("holdWhileTag", holdWhileTag, "no page starts while an active object carries this tag");
        f("pages", pages, "the pages, each shown once when due");
        f("showingParameter", showingParameter, "set true while a page is up, false once it is read (optional)");
    }

    void start() override;
    void update() override;
    void onDestroy() override;

    // The page showing (its index in pages), or -1.
    int showing() const { return running_.page; }
    // The tutorial row on screen, or 0.
    int textShown() const { return running_.page < 0 ? 0 : pages[size_t(running_.page)].texts[running_.line]; }

private:
    bool due(const TutorialPage& page) const;
    void show();
    void tapped(GameObject& hit);

    struct Running {
        int page = -1;
        size_t line = 0;
        int clickedId = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

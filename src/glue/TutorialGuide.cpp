/*
 * Shows due tutorial pages one text at a time. While no page is up, update() takes the first
 * unfinished page in list order that is due; show() puts its current text on the panel, and
 * tapped() moves on or finishes it. running_.page ties them together: -1 lets update() search, an
 * index lets tapped() act. The page's bit is stored only after its last text, so a page cut short
 * does not count as done.
 */
#include "glue/TutorialGuide.h"

#include "glue/TextSetFromDataBase.h"
#include "data/MasterDataImporter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace hm {

void TutorialGuide::start() {
    running_.clickedId = engine().clicked().subscribe([this](GameObject& hit) { tapped(hit); });
}

void TutorialGuide::onDestroy() {
    if (running_.clickedId && hasOwner()) engine().clicked().unsubscribe(running_.clickedId);
    running_.clickedId = 0;
}

bool TutorialGuide::due(const TutorialPage& page) const {
    switch (page.when) {
        case TutorialCue::Start: return true;
        case TutorialCue::TaggedFlag:
            for (GameObject* o : engine().findAllWithTag(page.tag))
                if (auto* c = o->getComponent<ParameterContainer>(); c && c->getBool(page.name)) return true;
            return false;
        case TutorialCue::AnyFlag:
            // An empty name is a prefix of every name, so any true boolean then makes the page
            // due.
            if (ParameterContainer* c = page.container.get())
                for (const Parameter& p : c->parameters())
                    if (p.type == ParameterType::Bool && p.boolValue && p.name.starts_with(page.name)) return true;
            return false;
        case TutorialCue::ScreenOpen: return engine().findScene(page.screen) != nullptr;
    }
    return false;
}

void TutorialGuide::update() {
    // Hidden at the first frame's update, not at start, so the labels on the panel took their texts.
    if (running_.page < 0)
        if (GameObject* p = panel.get(); p && p->activeSelf()) p->setActive(false);
    if (running_.page >= 0 || !progress.valid()) return;
    if (!holdWhileTag.empty() && engine().findWithTag(holdWhileTag)) return;
    const int done = progress.value();
    for (size_t i = 0; i < pages.size(); ++i) {
        const TutorialPage& p = pages[i];
        // Bits are masks: with done = 5, pages with bit 1 or 4 are skipped and one with bit 2 can
        // start. The empty check keeps texts[0] valid for textShown().
        if ((done & p.bit) != 0 || p.texts.empty() || !due(p)) continue;
        running_.page = int(i);
        running_.line = 0;
        show();
        return;
    }
}

void TutorialGuide::show() {
    if (GameObject* p = panel.get()) p->setActive(true);
    if (showingParameter.valid()) showingParameter.set(true);
    if (RichText* label = Text.get())
        label->setText(selectSheetText(MasterDataImporter::From(impoter), setSheet::tutorial, textShown()));
}

void TutorialGuide::tapped(GameObject& hit) {
    GameObject* p = panel.get();
    if (running_.page < 0 || !p) return;
    bool onPanel = false;
    for (GameObject* o = &hit; o && !onPanel; o = o->parent()) onPanel = o == p;
    if (!onPanel) return;
    const TutorialPage& page = pages[size_t(running_.page)];
    if (++running_.line < page.texts.size()) {
        show();
        return;
    }
    progress.set(progress.value() | page.bit);
    running_.page = -1;
    p->setActive(false);
    if (showingParameter.valid()) showingParameter.set(false);
}

}  // namespace hm

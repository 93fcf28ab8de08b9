// Tells the player, over whatever screen is up, when the game is not being saved: saving is off for
// this run, a save has just failed, or an unreadable save was found and kept aside. A tap closes it.
#pragma once
#include <cstddef>

#include "data/ImporterDefault.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/draw/RichText.h"

namespace hm {

class SaveNotice : public Component {
    HM_CLASS(SaveNotice)
public:
    GameObjectRef impoter;
    GameObjectRef panel;
    Ref<RichText> Text;
    int savingOffTextID = 650;
    int saveFailedTextID = 651;
    int keptAsideTextID = 652;

    template <class F> void fields(F& f) {
        f("impoter", impoter, kImporterDefault, "the object holding the text registry");
        f("panel", panel, "the notice shown over the screen; a tap closes it");
        f("Text", Text, "the text of the notice");
        f("savingOffTextID", savingOffTextID, FieldKind::text("UI"),
          "UI text id: saving is off for this run");
        f("saveFailedTextID", saveFailedTextID, FieldKind::text("UI"), "UI text id: a save just failed");
        f("keptAsideTextID", keptAsideTextID, FieldKind::text("UI"),
          "UI text id: an unreadable save was kept aside");
    }

    void start() override;
    void update() override;
    void onDestroy() override;

    // The UI text id of the message up now; 0 when none is.
    int shownTextID() const { return running_.shown; }

private:
    void show(int textID);
    void tapped(GameObject& hit);

    struct Running {
        int shown = 0;
        int failuresSeen = 0;
        bool offTold = false;
        bool asideTold = false;
        size_t clickedId = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

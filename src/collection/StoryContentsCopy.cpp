/*
 * Rebuilds the chapter list by filling one shared set of labels and cloning the template after
 * each fill. Locked chapters get an entry too, so the list has the same length whatever has been
 * unlocked.
 */
#include "collection/StoryContentsCopy.h"

#include "collection/CheckHadItem.h"
#include "collection/ListEntries.h"
#include "data/InfoOfStory.h"

namespace hm {

void StoryContentsCopy::onEnter() {
    DestroyContents();
    GameObject* labels = ParentSceneObject.get();
    Textname = ListEntries::partOf<TextComponent>(labels, "titlle");
    Textnamber = ListEntries::partOf<Label>(labels, "Number");
    icon = ListEntries::partOf<Image>(labels, "icon");
    button = labels ? labels->findChild("Button") : nullptr;
    for (int n = 1; n < Maxcon; ++n) {
        ContentsNumber = n;
        ContentsBool = checkHadBool(ParameterContainer, keyword, n);

        std::string title = "???";
        hm::Sprite picture = hatena;
        // The story table is consulted only for unlocked chapters; the others keep the
        // placeholders set above.
        if (ContentsBool) {
            InfoOfStory story;
            story.ID = n;
            story.impoter = impoter;
            title = story.StoryName();
            // The icon is a spirit id, not a chapter number, and so is what SpritesList is
            // searched by.
            const int spirit = story.StoryIcon();
            picture = SpritesList ? SpritesList->Find(spirit) : hm::Sprite{};
        }
        if (auto* t = Textname.get()) t->setText(title);
        if (auto* t = Textnamber.get()) t->setText(std::to_string(n));
        if (auto* i = icon.get()) i->sprite = picture;
        // Set both ways on every pass, since the shared button still has the previous chapter's
        // state.
        if (GameObject* b = button.get()) b->setActive(ContentsBool);
        CreatCon();
        // A locked chapter's entry carries no chapter id for a tap to pass on.
        if (GameObject* entry = Contents.get()) entry->setName(ContentsBool ? std::to_string(n) : "500");
    }
    continueFlow();
}

}  // namespace hm

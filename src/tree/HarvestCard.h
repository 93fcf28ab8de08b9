// What a harvest got, shown for a moment over the main screen: the creature's picture, name and stars,
// NEW for a first of its kind, and a caption. Harvests made in the same frame (every grown seed at once)
// show together: the rarest in front, the others in a row below it, and their number. A four- or
// five-star creature is an event: the card shows its highlight and stays longer. Nothing on the card
// takes a tap, so the next seed is tapped through it.
#pragma once
#include <utility>
#include <vector>

#include "data/SpritesList.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/draw/Image.h"
#include "platform/draw/Label.h"
#include "platform/draw/RichText.h"
#include "platform/basics/RuntimeOnly.h"

namespace hm {

class HarvestCard : public Component {
    HM_CLASS(HarvestCard)
public:
    GameObjectRef impoter;
    Ref<SpritesList> SpritesTentacleList;
    GameObjectRef card;
    Ref<Image> Picture;
    Ref<RichText> Caption;
    Ref<RichText> Name;
    Ref<Label> Stars;
    GameObjectRef NewMark;
    GameObjectRef RareMark;
    Ref<RichText> Count;
    GameObjectRef Others;
    int captionHarvest = 5;
    int captionNew = 96;
    int captionRare = 701;
    int rareFrom = 4;
    float seconds = 2.0f;
    float rareSeconds = 3.5f;
    float fadeSeconds = 0.4f;

    template <class F> void fields(F& f) {
        f("impoter", impoter, "the object holding the table registry, for the creatures' rows and the captions");
        f("SpritesTentacleList", SpritesTentacleList, "the creature pictures, by id");
        f("card", card, "shown while a harvest shows, hidden after it");
        f("Picture", Picture, "the picture of the creature in front");
        f("Caption", Caption, "the caption over its name: a first find, a rare one or a harvest");
        f("Name", Name, "the name of the creature in front");
        f("Stars", Stars, "its rarity as stars");
        f("NewMark", NewMark, "shown when the creature in front is the first of its kind");
        f("RareMark", RareMark, "shown when the creature in front has rareFrom stars or more");
        f("Count", Count, "the number harvested together, when more than one");
        f("Others", Others, "a row whose children show the other creatures harvested together, each with a child New");
        f("captionHarvest", captionHarvest, "the UI text over an ordinary harvest");
        f("captionNew", captionNew, "the UI text over a first find");
        f("captionRare", captionRare, "the UI text over a rare one");
        f("rareFrom", rareFrom, "the stars from which a harvest is an event");
        f("seconds", seconds, "how long a harvest shows, real time");
        f("rareSeconds", rareSeconds, "how long a rare one shows, real time");
        f("fadeSeconds", fadeSeconds, "the last part of the showing in which the card fades out");
    }

    void start() override;
    void update() override;
    // One harvest: the creature got and whether it was the first of its kind.
    void add(int id, bool isNew);

    struct Got {
        int id = 0;
        bool isNew = false;
        int rare = 0;
    };
    bool showing() const { return running_.left > 0; }
    // The harvests of the showing, in the order made.
    const std::vector<Got>& shown() const { return running_.batch; }

private:
    void show();
    void setAlpha(float a);
    struct Running {
        // The authored opacities, which the fade scales.
        std::vector<std::pair<Ref<Image>, float>> images;
        std::vector<std::pair<Ref<TextComponent>, float>> texts;
        std::vector<Got> batch;
        long batchFrame = -1;
        double left = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm

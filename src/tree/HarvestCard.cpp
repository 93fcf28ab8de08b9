/*
 * Collects the harvests of one frame into a batch and redraws the card from the whole batch at
 * each add. The time left drives everything after that: while it is above zero, update counts it
 * down and fades the card, and at zero it hides the card and empties the batch. Opacities are
 * recorded once in start, since the fade overwrites the live colours.
 */
#include "tree/HarvestCard.h"

#include <algorithm>

#include "data/InfoOfItem.h"
#include "data/RareChengeToStar.h"
#include "platform/core/Engine.h"

namespace hm {

namespace {
void setActive(const GameObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void HarvestCard::start() {
    if (GameObject* c = card.get())
        c->forEachInTree([&](GameObject& o) {
            for (Image* i : o.getComponents<Image>()) running_.images.push_back({i, i->color.a});
            for (TextComponent* t : o.getComponents<TextComponent>()) running_.texts.push_back({t, t->color.a});
        });
    // A harvest added before start has already set the time left, and its card must stay visible.
    if (running_.left <= 0) setActive(card, false);
}

void HarvestCard::add(int id, bool isNew) {
    InfoOfItem item;
    item.ItemID = id;
    item.impoter = impoter;
    // Harvests of one frame are one showing; a harvest of a later frame starts a new one.
    if (running_.batchFrame != engine().frameCount()) running_.batch.clear();
    running_.batchFrame = engine().frameCount();
    running_.batch.push_back({id, isNew, item.ItemRare()});
    show();
}

void HarvestCard::show() {
    // The rarest in front; of equal stars, a first find, then the first harvested.
    const Got& front = *std::max_element(running_.batch.begin(), running_.batch.end(), [](const Got& a, const Got& b) {
        // A first find only breaks a tie in stars: of 3 stars new, 4 stars known and 4 stars new,
        // the last is in front. max_element returns the first of equal entries, which keeps the
        // harvest order.
        return a.rare != b.rare ? a.rare < b.rare : (!a.isNew && b.isNew);
    });
    const bool rare = front.rare >= rareFrom;
    InfoOfItem item;
    item.ItemID = front.id;
    item.impoter = impoter;
    item.SpritesList = SpritesTentacleList;
    if (Image* p = Picture.get()) p->sprite = item.GetSprite(front.id);
    if (RichText* t = Name.get()) t->setText(item.ItemName());
    RareChengeToStar stars;
    stars.Itemrate = front.rare;
    if (Label* t = Stars.get()) t->setText(stars.Rarestar());
    // A first find takes the caption even when it is also rare; the rare mark and the longer
    // showing still apply.
    const int caption = front.isNew ? captionNew : rare ? captionRare : captionHarvest;
    if (RichText* t = Caption.get())
        if (MasterDataImporter* registry = MasterDataImporter::From(impoter)) {
            // UISelect takes no argument, so the text id has to be set on the registry before the
            // call.
            registry->textID = caption;
            t->setText(registry->UISelect());
        }
    setActive(NewMark, front.isNew);
    setActive(RareMark, rare);
    if (RichText* t = Count.get()) t->setText(running_.batch.size() > 1 ? "×" + std::to_string(running_.batch.size()) : "");

    // The others in the row's slots, in the order harvested, as many as it has.
    if (GameObject* row = Others.get()) {
        size_t slot = 0;
        const bool any = running_.batch.size() > 1;
        row->setActive(any);
        for (const Got& g : running_.batch) {
            // Compared by address, not id, so a second creature of the same kind still gets a
            // slot.
            if (&g == &front) continue;
            if (slot >= row->children().size()) break;
            GameObject* s = row->children()[slot++].get();
            s->setActive(true);
            if (auto* img = s->getComponent<Image>()) img->sprite = item.GetSprite(g.id);
            if (GameObject* mark = s->findChild("New")) mark->setActive(g.isNew);
        }
        // Slots left on by a larger batch are hidden: after four others, a batch with two turns
        // the rest off.
        for (; slot < row->children().size(); ++slot) row->children()[slot]->setActive(false);
    }
    setActive(card, true);
    running_.left = rare ? rareSeconds : seconds;
    setAlpha(1);
}

void HarvestCard::update() {
    if (running_.left <= 0) return;
    // Real time: the card still goes while scaled time is stopped.
    running_.left -= engine().unscaledDeltaTime();
    if (running_.left <= 0) {
        setActive(card, false);
        running_.batch.clear();
        return;
    }
    // With fadeSeconds 0.4, 0.1 seconds left gives 0.25, and anything from 0.4 up is clamped to
    // full. Zero fadeSeconds skips the division and the fade.
    setAlpha(fadeSeconds > 0 ? std::clamp(float(running_.left) / fadeSeconds, 0.f, 1.f) : 1.f);
}

void HarvestCard::setAlpha(float a) {
    // Scales the recorded opacity, not the current one, which would shrink further each frame: an
    // image authored at 0.5 is at 0.25 halfway through the fade.
    for (auto& [image, alpha] : running_.images)
        if (Image* i = image.get()) i->color.a = a * alpha;
    for (auto& [text, alpha] : running_.texts)
        if (TextComponent* t = text.get()) t->color.a = a * alpha;
}

}  // namespace hm

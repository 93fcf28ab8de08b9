/*
 * Sets up the main screen once, at start, from the numbers in the story and object containers. It
 * first writes two derived values back, the current story id and the next price, then switches on
 * the map's character, objects and memory button that those numbers call for. Objects are only
 * ever switched on here, so one that is not chosen keeps the state it had.
 */
#include "tree/LoadMainObject.h"
#include "state/StoryParameters.h"
#include "state/ObjectParameters.h"

#include <string>

#include "data/InfoOfStory.h"
#include "data/SpritesList.h"
#include "platform/draw/RichText.h"
#include "platform/input/Slider.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/basics/SaturatedInt.h"

namespace hm {

namespace {

void switchOn(const GameObjectRef& object) {
    if (GameObject* o = object.get()) o->setActive(true);
}

}  // namespace

// Gives 0 when the container is not set, a value for which the map steps below switch nothing on.
int LoadMainObject::objectInt(std::string_view name) const {
    int v = 0;
    if (ParameterContainer* p = objectParameterContainer.get()) p->tryGetInt(name, v);
    return v;
}

int LoadMainObject::storyInt(std::string_view name) const {
    int v = 0;
    if (ParameterContainer* p = StoryParameterContainer.get()) p->tryGetInt(name, v);
    return v;
}

void LoadMainObject::start() {
    SetStorySave();
    // Must come before SetMapObject, whose SetEngelSytem reads the price back from the object
    // container.
    SetSpritPrice();
    SetMapChara();
    SetMapObject();
    SetMemoryButton();
}

void LoadMainObject::SetStorySave() {
    if (ParameterContainer* p = StoryParameterContainer.get()) p->setInt(StoryParameters::StoryID, storyInt(StoryParameters::StorySave));
}

int LoadMainObject::ChoiseSpritPrice() {
    InfoOfStory story;
    // The price is that of the story after the last one reached: with Shikigami at 3, story 4 is
    // looked up. The saturated add keeps the largest int from overflowing.
    story.ID = addSaturated(storyInt(StoryParameters::Shikigami), 1);
    story.impoter = impoter;
    return story.SpritPrice();
}

void LoadMainObject::SetSpritPrice() {
    const int price = ChoiseSpritPrice();
    if (ParameterContainer* p = objectParameterContainer.get()) p->setInt(ObjectParameters::SpritPrice, price);
}

Sprite LoadMainObject::ChoiseMapCharaSprite() {
    return SpritesList ? SpritesList->Find(objectInt(ObjectParameters::MapChara)) : Sprite{};
}

void LoadMainObject::SetMapChara() {
    // 1 shows the separate Sin object; from 2 up the MapChara object is shown with the picture
    // found under that number. 0 or less shows neither.
    const int m = objectInt(ObjectParameters::MapChara);
    if (m == 1) switchOn(Sin);
    if (m >= 2) {
        if (GameObject* o = MapChara.get())
            if (auto* renderer = o->getComponent<SpriteRenderer>()) renderer->sprite = ChoiseMapCharaSprite();
        switchOn(MapChara);
    }
}

void LoadMainObject::SetMapObject() {
    // The ranges overlap, so one number can switch on several objects: 3 gives Cage, Hand and
    // Engel, 4 adds Doshi, and 5 gives Cage, Doshi and EngelSytem. From 7 only Cage remains.
    const int o = objectInt(ObjectParameters::MapObject);
    if (o >= 1) switchOn(Cage);
    if (o >= 2 && o <= 4) switchOn(Hand);
    if (o >= 3 && o <= 4) switchOn(Engel);
    if (o >= 4 && o <= 6) switchOn(Doshi);
    if (o == 5) {
        switchOn(EngelSytem);
        SetEngelSytem();
    }
}

void LoadMainObject::SetMemoryButton() {
    if (storyInt(StoryParameters::StorySave) > 3) switchOn(Memory);
}

void LoadMainObject::SetEngelSytem() {
    GameObject* inspector = engelInspector.get();
    GameObject* bar = inspector ? inspector->findChild("engelHP") : nullptr;
    GameObject* full = inspector ? inspector->findChild("HPmantan") : nullptr;
    GameObject* hp = inspector ? inspector->findChild("HP") : nullptr;
    const int h = objectInt(ObjectParameters::engelHP);
    const int p = objectInt(ObjectParameters::SpritPrice);
    if (Slider* slider = bar ? bar->getComponent<Slider>() : nullptr) {
        slider->setValue(float(h));
        slider->setMaxValue(float(p));
    }
    if (RichText* label = hp ? hp->getComponent<RichText>() : nullptr) label->setText(std::to_string(h));
    if (RichText* label = full ? full->getComponent<RichText>() : nullptr) label->setText("/" + std::to_string(p));
    // Only exactly 27 switches this child on; a later StorySave does not.
    if (storyInt(StoryParameters::StorySave) == 27)
        if (GameObject* system = EngelSytem.get())
            if (GameObject* f = system->findChild("engel-f")) f->setActive(true);
}

}  // namespace hm
